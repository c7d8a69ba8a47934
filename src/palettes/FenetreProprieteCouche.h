#pragma once

#include "ports/LayerPropertiesDialog.h"

#include <QDialog>

class ChoixCouleur;
class Couche;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The modal "Layer Properties" dialog: every change goes into the layer at
// once, and OK only closes the dialog.
class FenetreProprieteCouche : public QDialog {
    Q_OBJECT
public:
    FenetreProprieteCouche();

    // Fills the dialog from the layer and shows it modally.
    void Afficher(Couche& layer);
    void GenererListeCouches();

    // Makes the layer's own operation open this dialog.
    static void install();

    // Test seam, empty in the program: run while the dialog is shown
    // modally by Afficher, so that a test can answer it.
    static inline std::function<void(FenetreProprieteCouche&)> whileShownForTests;

    QLineEdit* NomCouche = nullptr;
    ChoixCouleur* CouleurCouche = nullptr;
    QToolButton* MenuCouches = nullptr;
    QRadioButton* TypeCouche1 = nullptr;
    QRadioButton* TypeCouche2 = nullptr;
    QLabel* TextInvisible = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { }

private:
    QString translated(const char* text) const;

    Couche* editedLayer = nullptr;
    QString WinName = QStringLiteral("WindowLayerProp");
};
