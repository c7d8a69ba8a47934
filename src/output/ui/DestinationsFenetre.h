#pragma once

#include "output/ExportGerberDestination.h"
#include "output/PictureDestination.h"

// The export window's destinations: the save dialogs and the clipboard.
class DestinationGerber : public ExportGerberDestination {
public:
    QString ChoisirFichier(const QString& proposition) override;
    void PressePapiers(const QString& text) override;
};

class DestinationImage : public PictureDestination {
public:
    // A picture that cannot be written is reported and counts as saved: the
    // run goes on.
    bool Enregistrer(const QImage& picture) override;
    void PressePapiers(const QImage& picture) override;
};
