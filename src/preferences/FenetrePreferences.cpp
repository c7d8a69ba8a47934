/*
 * Builds and runs the single preferences window. The constructor declares the window's title for
 * translation, makes the tab pages, OK button and help label, then has the page builders fill the
 * tabs. The bind overloads load a control from PreferencesModel and connect its changes straight
 * back to it, so OK has no settings to apply. Closing goes through OKBouton_Action, which sets
 * closedByOk; closeEvent ignores a close without it, and otherwise has the model store the edit
 * fields.
 */
#include "preferences/FenetrePreferences.h"

#include "core/LANGAGE.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "palettes/ChoixCouleur.h"
#include "ports/DocumentPalettes.h"
#include "widgets/CaseAvecAide.h"
#include "widgets/FitToText.h"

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

// A QPointer turns null by itself if the window is destroyed, so Instance then builds a new one.
QPointer<FenetrePreferences> FenetrePreferences::instance;

namespace {

const QString Chapitre = QStringLiteral("WindowPref");

QString folderFromDialog(const QString& startValue)
{
    QFileDialog dialog(nullptr, QString(), startValue);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::Accept, LANGAGE::Langue(QStringLiteral("Choose"), Chapitre));
    dialog.setLabelText(QFileDialog::Reject, LANGAGE::Langue(QStringLiteral("Cancel"), Chapitre));
    // A cancelled dialog gives an empty string, which Browse_Action takes as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

QString FenetrePreferences::chooseFolder(const QString& startValue)
{
    return chooseFolderForTests ? chooseFolderForTests(startValue) : folderFromDialog(startValue);
}

QStringList FenetrePreferences::installedFonts()
{
    return installedFontsForTests ? installedFontsForTests() : QFontDatabase::families();
}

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
    // An accepted close deletes the window, so the next Instance builds a fresh one from the
    // current settings.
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
    QWidget* displayPage = tabPage(LANGAGE::Langue(QStringLiteral("Display and colors"), Chapitre));
    QWidget* behaviour = tabPage(LANGAGE::Langue(QStringLiteral("Comportment"), Chapitre));
    QWidget* document = tabPage(LANGAGE::Langue(QStringLiteral("Default Document"), Chapitre));
    QWidget* printing = tabPage(LANGAGE::Langue(QStringLiteral("Print and Export"), Chapitre));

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

    buildDisplayPage(displayPage);
    buildBehaviourPage(behaviour);
    buildDocumentPage(document);
    buildPrintingPage(printing);
    TabPanel1->setCurrentIndex(AffichageCouleurs);
    FitToText::install(*this);
}

QWidget* FenetrePreferences::tabPage(const QString& caption)
{
    auto* tab = new QWidget();
    TabPanel1->addTab(tab, caption);
    return tab;
}

// Converts window coordinates to those of the tab page: a box listed at 32, 79 lands at 29, 46 in
// its tab.
void FenetrePreferences::placeAt(QWidget* control, int left, int top, int width, int height)
{
    // Where a tab's inside lies in the window.
    constexpr int tabLeft = 3;
    constexpr int tabTop = 33;
    control->setGeometry(left - tabLeft, top - tabTop, width, height);
}

// The signals are held while a control is filled: opening the window and
// pressing OK changes no setting.
CaseAvecAide* FenetrePreferences::bind(CaseAvecAide* box, PreferencesModel::Case setting)
{
    const QSignalBlocker blocker(box);
    box->setChecked(PreferencesModel::checkedState(setting));
    box->setEnabled(PreferencesModel::active(setting));
    // The clicked signal does not come from setChecked, so ticking the box from code leaves the
    // setting alone.
    connect(box, &QCheckBox::clicked, this, [setting](bool checked) { PreferencesModel::check(setting, checked); });
    return box;
}

ChoixCouleur* FenetrePreferences::bind(ChoixCouleur* swatch, int top, PreferencesModel::Couleur setting)
{
    swatch->Couleur = PreferencesModel::colour(setting);
    // All swatches stand in one column, so callers give only the top.
    placeAt(swatch, 479, top, 20, 20);
    connect(swatch, &ChoixCouleur::ChangeCouleur, this,
        [setting](const QColor& color) { PreferencesModel::changeColour(setting, color); });
    return swatch;
}

QLineEdit* FenetrePreferences::bind(QLineEdit* field, PreferencesModel::Field setting)
{
    const QSignalBlocker blocker(field);
    field->setText(model.texte(setting));
    // Every edit goes to the window's own model; closeEvent calls closeEntry on that same object,
    // so both must use one instance.
    connect(field, &QLineEdit::textChanged, this, [this, setting](const QString& text) { model.type(setting, text); });
    return field;
}

QSlider* FenetrePreferences::bind(QSlider* slider, QLabel* label, PreferencesModel::Fineness setting)
{
    const PreferencesModel::Range range = PreferencesModel::range(setting);
    const QSignalBlocker blocker(slider);
    slider->setOrientation(Qt::Horizontal);
    // Must come before setValue, which clamps to the range: with Qt's default of 0 to 99, a higher
    // position would be cut to 99.
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.lineStep);
    slider->setPageStep(range.pageStep);
    slider->setTracking(true);
    slider->setValue(PreferencesModel::position(setting));
    label->setText(PreferencesModel::captionText(setting));
    connect(slider, &QSlider::valueChanged, this, [label, setting](int value) {
        // The setting is updated before the caption is read back, so the label shows the new
        // value.
        PreferencesModel::drag(setting, value);
        label->setText(PreferencesModel::captionText(setting));
    });
    return slider;
}

void FenetrePreferences::fill(QComboBox* popup, const PreferencesModel::Choice& choice)
{
    // Clearing, adding rows and choosing one would report changes. The callers connect after this
    // call, but the blocker also covers a popup that is already connected.
    const QSignalBlocker blocker(popup);
    popup->clear();
    popup->addItems(choice.nameList);
    popup->setCurrentIndex(choice.chosen);
}

void FenetrePreferences::OKBouton_Action()
{
    // Must be set before close(), which runs closeEvent at once and would otherwise be refused.
    closedByOk = true;
    close();
    // Deletion on close is deferred to the event loop, so this still runs in a live object. With
    // no current document nothing is activated.
    if (DocumentPalettes::document() != nullptr)
        DocumentPalettes::document()->Activer();
}

// Closing stores the edit fields; only OK closes the window.
void FenetrePreferences::closeEvent(QCloseEvent* event)
{
    if (!closedByOk) {
        // Refuses a close that comes from the window system; Escape gets through because reject
        // calls OKBouton_Action.
        event->ignore();
        return;
    }
    model.closeEntry();
    // Cleared now because deletion comes later: an Instance call in between would otherwise return
    // the closing window.
    if (instance == this)
        instance = nullptr;
    event->accept();
}
