#pragma once

#include "preferences/PreferencesModel.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class CaseAvecAide;
class ChoixCouleur;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

// The application preferences window: four tabs whose controls show the
// program's settings and change them at once. Only OK closes it; the settings
// reach the preferences file when the program quits.
class FenetrePreferences : public QDialog {
    Q_OBJECT
public:
    enum Tab { AffichageCouleurs = 0, Comportement = 1, DocumentParDefaut = 2, ImpressionExport = 3 };
    // The groups of check boxes of the pages, each made in one go.
    enum class Boxes { Display, Behaviour, Duplicate, Magnet, Pcb, Output };

    // The open window, or a new one built on the current settings.
    static FenetrePreferences* Instance();
    // The window shown and brought to the front; returns at once.
    static FenetrePreferences* Show();
    // The Options buttons of the export and print windows.
    static FenetrePreferences* ShowImpression();

    // Test seams, empty in the program: the folder dialog of "Browse" (the
    // chosen folder, empty when cancelled) and the installed font families,
    // so that a test answers without a modal dialog or the machine's fonts.
    static inline std::function<QString(const QString& startValue)> chooseFolderForTests;
    static inline std::function<QStringList()> installedFontsForTests;

    void OKBouton_Action();

    QTabWidget* TabPanel1 = nullptr;
    QPushButton* OKBouton = nullptr;
    QLabel* TexteAide = nullptr;

    // "Display and colors"
    CaseAvecAide* CheckBox4 = nullptr;
    CaseAvecAide* CaseGrilleDansSchema = nullptr;
    CaseAvecAide* CaseGrilleDePointSchema = nullptr;
    CaseAvecAide* CaseGrilleDansCuivre = nullptr;
    CaseAvecAide* CaseGrilleDePointCuivre = nullptr;
    CaseAvecAide* CheckBox9 = nullptr;
    CaseAvecAide* VoiNomBus = nullptr;
    CaseAvecAide* VoirNomES = nullptr;
    ChoixCouleur* SchemCoul1 = nullptr;
    ChoixCouleur* SchemCoul2 = nullptr;
    ChoixCouleur* RoutCoul1 = nullptr;
    ChoixCouleur* RoutCoul2 = nullptr;
    ChoixCouleur* CouleurPotChoisi = nullptr;
    ChoixCouleur* CouleurSelection = nullptr;

    // "Comportment"
    QComboBox* MenuStart = nullptr;
    CaseAvecAide* CheckBox6 = nullptr;
    CaseAvecAide* CaseRafale = nullptr;
    CaseAvecAide* AffAppercu = nullptr;
    CaseAvecAide* CaseAfficherCommentaire = nullptr;
    CaseAvecAide* CheckBox3 = nullptr;
    QLineEdit* BiseauTaille1 = nullptr;
    CaseAvecAide* DupliqueDroite = nullptr;
    CaseAvecAide* DupliqueBas = nullptr;
    QLineEdit* Champ_Chemin_DossierComposants = nullptr;
    QPushButton* PushButton1 = nullptr;
    CaseAvecAide* CheckBox11 = nullptr;
    CaseAvecAide* CheckBox111 = nullptr;
    CaseAvecAide* CheckBox1 = nullptr;
    CaseAvecAide* Biseau = nullptr;
    QLineEdit* BiseauTaille = nullptr;

    // "Default Document"
    QComboBox* MenuTailleL = nullptr;
    QComboBox* MenuTailleR = nullptr;
    QComboBox* LMenuPolice = nullptr;

    // "Print and Export"
    QLabel* TexteFinesseS = nullptr;
    QSlider* FinesseSchema = nullptr;
    QLabel* TexteFinesseR = nullptr;
    QSlider* FinesseRoutage = nullptr;
    CaseAvecAide* CaseImprimerCouleur = nullptr;
    CaseAvecAide* CaseCouleurCouche = nullptr;
    CaseAvecAide* PlusieurPages = nullptr;
    QLineEdit* PrinterScaleSCH = nullptr;
    QLineEdit* PrinterScalePCB = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes it as OK does: a setting takes effect as it is changed,
    // so there is nothing to cancel.
    void reject() override { OKBouton_Action(); }

private:
    FenetrePreferences();
    QWidget* tabPage(const QString& caption);
    // Positions are given in the window, as the layout lists them.
    static void placeAt(QWidget* control, int left, int top, int width, int height);
    void buildDisplayPage(QWidget* tab);
    void buildBehaviourPage(QWidget* tab);
    void buildDocumentPage(QWidget* tab);
    void buildPrintingPage(QWidget* tab);
    void addBoxes(QWidget* tab, Boxes group);
    static QString chooseFolder(const QString& startValue);
    static QStringList installedFonts();
    CaseAvecAide* bind(CaseAvecAide* box, PreferencesModel::Case setting);
    ChoixCouleur* bind(ChoixCouleur* swatch, int top, PreferencesModel::Couleur setting);
    QLineEdit* bind(QLineEdit* field, PreferencesModel::Field setting);
    QSlider* bind(QSlider* slider, QLabel* label, PreferencesModel::Fineness setting);
    void fill(QComboBox* popup, const PreferencesModel::Choice& choice);
    void Browse_Action();

    PreferencesModel model;
    bool closedByOk = false;
    static QPointer<FenetrePreferences> instance;
};
