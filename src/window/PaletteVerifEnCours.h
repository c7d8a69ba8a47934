#pragma once

#include "ports/VerifProgression.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// The small "Please Wait…" window of a long connectivity check: a text and a
// progress bar, no buttons; the check can't be cancelled.
class PaletteVerifEnCours : public QDialog, public VerifProgression {
public:
    // The one window, created on first use.
    static PaletteVerifEnCours* instance();
    // Makes the document's checks report their progress here.
    static void install();

    void Montrer() override;
    void Valeur(int32_t value) override;
    void Fermer() override;

    QLabel* StaticText1;
    QProgressBar* ProgressBar1;

private:
    PaletteVerifEnCours();
};
