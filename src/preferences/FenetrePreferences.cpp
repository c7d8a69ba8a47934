#include "preferences/FenetrePreferences.h"

#include "core/LANGAGE.h"
#include "widgets/CaseAvecAide.h"
#include "widgets/FitToText.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "palettes/ChoixCouleur.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

QPointer<FenetrePreferences> FenetrePreferences::instance;

namespace {

const QString Chapitre = QStringLiteral("WindowPref");

void installerDialogues()
{
    if (!FenetrePreferences::choisirDossier) {
        FenetrePreferences::choisirDossier = [](const QString& depart) {
            QFileDialog dialog(nullptr, QString(), depart);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setLabelText(QFileDialog::Accept, LANGAGE::Langue(QStringLiteral("Choose"), Chapitre));
            dialog.setLabelText(QFileDialog::Reject, LANGAGE::Langue(QStringLiteral("Cancel"), Chapitre));
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return QString();
            return dialog.selectedFiles().first();
        };
    }
    if (!FenetrePreferences::policesInstallees)
        FenetrePreferences::policesInstallees = [] { return QFontDatabase::families(); };
}

} // namespace

FenetrePreferences* FenetrePreferences::Instance()
{
    if (instance.isNull())
        instance = new FenetrePreferences();
    return instance;
}

FenetrePreferences* FenetrePreferences::Show()
{
    FenetrePreferences* window = Instance();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FenetrePreferences* FenetrePreferences::ShowImpression()
{
    FenetrePreferences* window = Show();
    window->TabPanel1->setCurrentIndex(ImpressionExport);
    return window;
}

// The title is declared before any control opens: the translated controls
// find their chapter from it.
FenetrePreferences::FenetrePreferences()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    installerDialogues();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(539, 468);
    const QString title = LANGAGE::Langue(QStringLiteral("Preferences"), Chapitre);
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, Chapitre);

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(1, 5, 537, 398);
    // Only the tab captions take size 12: the controls of the tabs keep the
    // window's font.
    QFont tabFont = TabPanel1->tabBar()->font();
    tabFont.setPointSize(12);
    TabPanel1->tabBar()->setFont(tabFont);
    QWidget* affichage = onglet(LANGAGE::Langue(QStringLiteral("Display and colors"), Chapitre));
    QWidget* comportement = onglet(LANGAGE::Langue(QStringLiteral("Comportment"), Chapitre));
    QWidget* document = onglet(LANGAGE::Langue(QStringLiteral("Default Document"), Chapitre));
    QWidget* impression = onglet(LANGAGE::Langue(QStringLiteral("Print and Export"), Chapitre));

    OKBouton = new QPushButton(LANGAGE::Langue(QStringLiteral("OK"), Chapitre), this);
    OKBouton->setGeometry(461, 417, 69, 20);
    OKBouton->setDefault(true);
    connect(OKBouton, &QPushButton::clicked, this, &FenetrePreferences::OKBouton_Action);

    // Empty until the mouse is over a box with help: a placeholder would show.
    TexteAide = new QLabel(this);
    TexteAide->setGeometry(8, 409, 433, 28);
    TexteAide->setWordWrap(true);
    TexteAide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TexteAide->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    QFont helpFont = TexteAide->font();
    helpFont.setPointSize(10);
    TexteAide->setFont(helpFont);
    CaseAvecAide::setHelpArea(TexteAide);

    construireAffichage(affichage);
    construireComportement(comportement);
    construireDocument(document);
    construireImpression(impression);
    TabPanel1->setCurrentIndex(AffichageCouleurs);
    FitToText::install(*this);
}

QWidget* FenetrePreferences::onglet(const QString& caption)
{
    auto* tab = new QWidget();
    TabPanel1->addTab(tab, caption);
    return tab;
}

void FenetrePreferences::placer(QWidget* control, int left, int top, int width, int height)
{
    // Where a tab's inside lies in the window.
    constexpr int tabLeft = 3;
    constexpr int tabTop = 33;
    control->setGeometry(left - tabLeft, top - tabTop, width, height);
}

// The signals are held while a control is filled: opening the window and
// pressing OK changes no setting.
CaseAvecAide* FenetrePreferences::lier(CaseAvecAide* box, PreferencesModel::Case setting)
{
    const QSignalBlocker blocker(box);
    box->setChecked(PreferencesModel::cochee(setting));
    box->setEnabled(PreferencesModel::active(setting));
    connect(box, &QCheckBox::clicked, this, [setting](bool checked) { PreferencesModel::cocher(setting, checked); });
    return box;
}

ChoixCouleur* FenetrePreferences::lier(ChoixCouleur* swatch, int top, PreferencesModel::Couleur setting)
{
    swatch->Couleur = PreferencesModel::couleur(setting);
    placer(swatch, 479, top, 20, 20);
    connect(swatch, &ChoixCouleur::ChangeCouleur, this,
        [setting](const QColor& color) { PreferencesModel::changerCouleur(setting, color); });
    return swatch;
}

QLineEdit* FenetrePreferences::lier(QLineEdit* field, PreferencesModel::Field setting)
{
    const QSignalBlocker blocker(field);
    field->setText(model.texte(setting));
    connect(field, &QLineEdit::textChanged, this, [this, setting](const QString& text) { model.taper(setting, text); });
    return field;
}

QSlider* FenetrePreferences::lier(QSlider* slider, QLabel* label, PreferencesModel::Fineness setting)
{
    const PreferencesModel::Range plage = PreferencesModel::plage(setting);
    const QSignalBlocker blocker(slider);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(plage.minimum, plage.maximum);
    slider->setSingleStep(plage.pasLigne);
    slider->setPageStep(plage.pasPage);
    slider->setTracking(true);
    slider->setValue(PreferencesModel::position(setting));
    label->setText(PreferencesModel::libelle(setting));
    connect(slider, &QSlider::valueChanged, this, [label, setting](int value) {
        PreferencesModel::glisser(setting, value);
        label->setText(PreferencesModel::libelle(setting));
    });
    return slider;
}

void FenetrePreferences::remplir(QComboBox* popup, const PreferencesModel::Choice& choix)
{
    const QSignalBlocker blocker(popup);
    popup->clear();
    popup->addItems(choix.noms);
    popup->setCurrentIndex(choix.choisi);
}

void FenetrePreferences::OKBouton_Action()
{
    fermeParOK = true;
    close();
    if (Variables::CurrentDocument != nullptr)
        Variables::CurrentDocument->Activer();
}

// Closing stores the edit fields; only OK closes the window.
void FenetrePreferences::closeEvent(QCloseEvent* event)
{
    if (!fermeParOK) {
        event->ignore();
        return;
    }
    model.fermer();
    if (instance == this)
        instance = nullptr;
    event->accept();
}
