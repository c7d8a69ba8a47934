/*
 * Builds the tool window and links its buttons to the shared Variables and the current document
 * window. The constructor lays out the buttons from ToolPaletteModel, connects their handlers,
 * then installs the window as status line, bridge and document palettes, so that calls from the
 * document side arrive here. A handler for a drawing property stores its choice first and then
 * calls rearm, which notifies the current window. Calls meant for the layers and nets palettes go
 * through existing() and are dropped when there is none.
 */
#include "palettes/Palette.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Documents.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/ChoixCouleur.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/PaletteKeyboard.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"
#include "palettes/ToolPaletteModel.h"
#include "ports/DocumentPalettes.h"
#include "schematic/ZeLogiqueTexte.h"
#include "widgets/Pictures.h"
#include "window/CurrentWindow.h"
#include "window/Window_Document.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

// Becomes null by itself when the window is destroyed, so existing() and the text-size hook see no
// palette rather than a dangling pointer.
QPointer<Palette> built;

constexpr int32_t Cote = 32;
// Left edge of the page stack on the surface. Buttons on a page are given with surface positions,
// so this is taken off: 218 becomes 32 within the page.
constexpr int32_t GaucheEnsemble = 186;

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

Palette* Palette::instance()
{
    // built is assigned only after the constructor returns, so code run by the constructor must
    // not call instance(), which would start building another palette.
    if (built.isNull())
        built = new Palette;
    return built;
}

Palette* Palette::existing()
{
    return built.data();
}

Palette::Palette()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Palette"));
    setWindowTitle(QStringLiteral("Ondes"));
    // It stays for the whole run: a window manager offers a toolbar no
    // minimise or maximise, which nothing would bring back from.
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    LANGAGE::Lang_DeclareWinName(windowTitle(), WinName);
    if (installMenuBarHook)
        installMenuBarHook(*this);
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    // Has to come before connectProperties, which looks the buttons up by name and uses them
    // unchecked.
    buildButtons(surface);
    CadreMessage = new QTextEdit(surface);
    CadreMessage->setObjectName(QStringLiteral("CadreMessage"));
    CadreMessage->setReadOnly(true);
    CadreMessage->setFocusPolicy(Qt::NoFocus);
    CadreMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CadreMessage->setToolTip(QStringLiteral("Read these messages carefully !"));
    CadreMessage->setStyleSheet(QStringLiteral("QTextEdit { color: rgb(0, 0, 191); background: rgb(255, 193, 0); }"));
    QFont font = CadreMessage->font();
    font.setPointSize(10);
    CadreMessage->setFont(font);
    CadreMessage->setGeometry(-1, Cote, 419, 40);

    const QSize screen = screenSize();
    const ToolPaletteModel::Frame frameRect = ToolPaletteModel::placeAt(screen.width(), screen.height());
    // In the band layout the messages go to the top of the surface, at x 610, instead of in the
    // row below the buttons.
    if (frameRect.band)
        CadreMessage->move(610, 0);
    surface->setFixedSize(frameRect.width, frameRect.height);
    setFixedSize(sizeHint().expandedTo(QSize(frameRect.width, frameRect.height)));
    move(frameRect.left, frameRect.top);
    connectProperties();
    // Runs after the handlers are connected, so that those for Ouvrir are in place when the items
    // are opened.
    for (BoutonAvecIcone* button : buttons)
        button->openItem();

    StatusLine::install(this);
    PaletteBridge::install(this);
    DocumentPalettes::install(this);
    // Reads built at each call instead of capturing this, and answers 9 when no palette exists.
    ZeLogiqueTexte::TailleDuBoutonHook = [] { return built.isNull() ? 9 : built->textSize(); };
    // With no document open, the menu shortcuts need a window of the
    // program with the keyboard: this one.
    PaletteKeyboard::install(*this, [] { return Variables::Documents.empty(); });
    // From here on moveEvent corrects positions; the placing above is left alone.
    place = true;
}

Palette::~Palette()
{
    // Each slot is cleared only if it still holds this palette, so that a later installation is
    // not undone.
    if (StatusLine::current() == this)
        StatusLine::install(nullptr);
    if (PaletteBridge::current() == this)
        PaletteBridge::install(nullptr);
    if (DocumentPalettes::current() == this)
        DocumentPalettes::reset();
    ZeLogiqueTexte::TailleDuBoutonHook = nullptr;
}

void Palette::buildButtons(QWidget* surface)
{
    EnsembleBoutons = new QStackedWidget(surface);
    EnsembleBoutons->setObjectName(QStringLiteral("EnsembleBoutons"));
    EnsembleBoutons->setGeometry(GaucheEnsemble, 0, 339, 97);
    // A negative spec.page puts a button straight on the surface, where it shows whichever page is
    // up; 0 and 1 pick one of these pages.
    QWidget* pages[2] = { new QWidget, new QWidget };
    EnsembleBoutons->addWidget(pages[0]);
    EnsembleBoutons->addWidget(pages[1]);
    for (const ToolButtonSpec& spec : ToolPaletteModel::buttons()) {
        QWidget* parent = spec.page < 0 ? surface : pages[spec.page];
        const int32_t left = spec.page < 0 ? spec.left : spec.left - GaucheEnsemble;
        auto* button = new BoutonAvecIcone(QLatin1String(spec.name), QLatin1String(spec.description), parent);
        button->setGeometry(left, 0, Cote, Cote);
        button->setCheckable(spec.toggle);
        button->ActionAFaire = spec.code;
        if (spec.picture != 0) {
            button->setIcon(Pictures::picture(spec.picture));
            button->setIconSize(QSize(Cote - 6, Cote - 6));
        }
        if (spec.menu)
            button->ensureRowsMenu();
        // Keyed by object name for bouton(); a repeated name would replace the earlier entry.
        buttons.insert(button->objectName(), button);
    }
    CarreCouleur = new ChoixCouleur(buttons.value(QStringLiteral("BoutonChoisirCouleur")));
    CarreCouleur->setObjectName(QStringLiteral("CarreCouleur"));
    // The square is a child of the button, so 553 - 547 places it 6 pixels from the button's left
    // edge.
    CarreCouleur->move(553 - 547, 6);
}

void Palette::connectProperties()
{
    BoutonAvecIcone* corps = bouton(QStringLiteral("BoutLogicCorps"));
    corps->setText(ToolPaletteModel::TailleInitiale);
    connect(corps, &BoutonAvecIcone::Ouvrir, this, [corps] {
        for (const QString& size : ToolPaletteModel::textSizes())
            corps->addRow(size);
    });
    connect(corps, &BoutonAvecIcone::Sup_Action, this, [corps] {
        const QStringList& sizes = ToolPaletteModel::textSizes();
        // MenuValue is an index into the sizes and may be negative or past the end; the caption
        // then stays as it was.
        if (corps->MenuValue < 0 || corps->MenuValue >= sizes.size())
            return;
        corps->setText(sizes[corps->MenuValue]);
        rearm();
    });

    BoutonAvecIcone* full = bouton(QStringLiteral("FormePleineBTN"));
    connect(full, &BoutonAvecIcone::Sup_Action, this, [full] {
        full->setIcon(Pictures::picture(full->isChecked() ? 183 : 228));
        // Stored before rearm, so that the window finds the new value when it is called.
        Variables::FormePleine = full->isChecked();
        rearm();
    });

    connect(CarreCouleur, &ChoixCouleur::ChangeCouleur, this,
        [](const QColor& colour) { Variables::Forme_Couleur = colour; });
    connect(bouton(QStringLiteral("BoutonChoisirCouleur")), &BoutonAvecIcone::Ouvrir, this,
        [this] { CarreCouleur->Couleur = Variables::Forme_Couleur; });
    connect(bouton(QStringLiteral("BoutonChoisirCouleur")), &BoutonAvecIcone::Sup_Action, this, [this] {
        bouton(QStringLiteral("BoutonChoisirCouleur"))->update();
        CarreCouleur->update();
        rearm();
    });

    BoutonAvecIcone* ortho = bouton(QStringLiteral("Bouton_Orthogonal"));
    // Opening takes the shared setting into the button and the action writes it back, so a change
    // made elsewhere shows up.
    connect(ortho, &BoutonAvecIcone::Ouvrir, this, [ortho] { ortho->setChecked(Variables::Orthogonalite); });
    connect(ortho, &BoutonAvecIcone::Sup_Action, this, [ortho] { Variables::Orthogonalite = ortho->isChecked(); });

    BoutonAvecIcone* busIO = bouton(QStringLiteral("BoutonBusIO"));
    connect(busIO, &BoutonAvecIcone::Ouvrir, this, [busIO] {
        busIO->addRow(QStringLiteral("/"));
        busIO->addRow(QStringLiteral("\\"));
    });
    connect(busIO, &BoutonAvecIcone::Sup_Action, this,
        [busIO] { busIO->ActionAFaire = ToolPaletteModel::codeBusIO(busIO->MenuValue, busIO->ActionAFaire); });

    connect(bouton(QStringLiteral("BoutonBiseauter")), &BoutonAvecIcone::Sup_Action, this,
        [] { DocumentPalettes::document()->Selection_Biseauter(); });

    BoutonAvecIcone* padList = bouton(QStringLiteral("MenuTypePastilles"));
    // Listed anew each time the menu is about to show, so pads added to or removed from the folder
    // are followed.
    connect(padList->ensureRowsMenu(), &QMenu::aboutToShow, this, &Palette::MenuTypePastilles_MouseDown);
    connect(padList, &BoutonAvecIcone::Sup_Action, this, &Palette::MenuTypePastilles_Sup_Action);
}

QString Palette::padsFolder()
{
    return Variables::DossierData + QStringLiteral("Pads/");
}

void Palette::MenuTypePastilles_MouseDown()
{
    BoutonAvecIcone* padList = bouton(QStringLiteral("MenuTypePastilles"));
    // No value means the folder could not be listed: the user is told and the button disabled. An
    // empty list is another case, handled in MenuTypePastilles_Sup_Action.
    const auto rows = ToolPaletteModel::listPads(padsFolder());
    if (!rows) {
        MethodesGlobales::Erreur(
            QStringLiteral("Pins Folder not found. Please check its presence in the application folder, or create it."),
            padsFolder(), 2);
        padList->setEnabled(false);
        return;
    }
    padList->clearRows();
    for (const QString& row : *rows)
        padList->addRow(row);
    // Selects the first pad until the user picks one, so that pressing the button alone already
    // has a pad to use.
    if (padList->MenuValue < 0 && !rows->isEmpty())
        padList->MenuValue = 0;
}

void Palette::MenuTypePastilles_Sup_Action()
{
    BoutonAvecIcone* padList = bouton(QStringLiteral("MenuTypePastilles"));
    // A press on the button itself shows no menu: the listing is made here.
    if (padList->isChecked() && padList->ensureRowsMenu()->isEmpty())
        MenuTypePastilles_MouseDown();
    QStringList rows;
    for (const QAction* action : padList->ensureRowsMenu()->actions())
        rows << action->data().toString();
    if (padList->isChecked() && rows.isEmpty()) {
        // Nothing to choose: the button goes back up and the pads stay ordinary.
        padList->setChecked(false);
        Variables::CheminPastille.clear();
        return;
    }
    Variables::CheminPastille = ToolPaletteModel::padPath(padList->isChecked(), padsFolder(), rows, padList->MenuValue);
    rearm();
}

void Palette::rearm()
{
    // With no current window there is nothing to call; the handlers have already kept the choice.
    if (Window_Document* window = Variables::CurrentWindow)
        window->Action_ChangeProperties();
}

int32_t Palette::textSize() const
{
    return ToolPaletteModel::textSize(bouton(QStringLiteral("BoutLogicCorps"))->text());
}

void Palette::setText(const QString& text)
{
    CadreMessage->setPlainText(text);
}

QString Palette::text() const
{
    return CadreMessage->toPlainText();
}

void Palette::Deboutonner()
{
    if (DocumentPalettes::document() == nullptr)
        return;
    for (const QString& name : ToolPaletteModel::buttonsToRelease())
        if (BoutonAvecIcone* button = bouton(name); button->isChecked())
            button->setChecked(false);
}

void Palette::setToolPage(int32_t page)
{
    // Page 0 shows the first page and any other number the second, so 3 gives 1.
    EnsembleBoutons->setCurrentIndex(page == 0 ? 0 : 1);
}

void Palette::setLayerPage(int32_t page)
{
    if (PaletteLayer* layers = PaletteLayer::existing())
        layers->setPage(page);
}

void Palette::releaseButton(const QString& name)
{
    // A name unknown here may belong to the nets palette's search button, which is not in this
    // palette's map; any other name is ignored.
    if (BoutonAvecIcone* button = bouton(name)) {
        button->setChecked(false);
        return;
    }
    if (PalettePotentiels* nets = PalettePotentiels::existing();
        nets != nullptr && name == nets->Bouton_CherchePotentiel->objectName())
        nets->Bouton_CherchePotentiel->setChecked(false);
}

void Palette::documentWindowClosed()
{
    // Refreshed first, because the keyboard rule depends on whether documents remain, and a window
    // that refuses focus cannot be relied on to activate. The application state is tested so as
    // not to pull focus from another program.
    PaletteKeyboard::update(*this);
    if (Variables::Documents.empty() && QGuiApplication::applicationState() == Qt::ApplicationActive)
        activateWindow();
}

void Palette::RefaireListe(
    const QStringList& sheets, int32_t currentSheet, const std::vector<Couche>& layers, int32_t workingLayer)
{
    if (PaletteLayer* palette = PaletteLayer::existing())
        palette->RefaireListe(sheets, currentSheet, layers, workingLayer);
}

void Palette::GenererLIste()
{
    if (PalettePotentiels* palette = PalettePotentiels::existing())
        palette->GenererLIste();
}

// Sheets or layers added or removed are shown again; a name or a colour
// changed in the sheets-and-layers palette is shown there already, and its
// rows must outlive the edit they started. The nets palette is refreshed by
// the checks that change the nets.
void Palette::documentChanged(Class_Document& document, const DocumentChange& change)
{
    // Changes to a document other than the one the palettes show are ignored;
    // currentDocumentChanged fills the rows when that one becomes current.
    PaletteLayer* layers = PaletteLayer::existing();
    if (!change.has(DocumentChange::SheetsAndLayers) || !Variables::Voir_Fen_Layer || layers == nullptr
        || &document != DocumentPalettes::document())
        return;
    // Only the counts are compared: going from 2 layers to 3 rebuilds both lists, a rename does
    // not.
    if (layers->ListeFeuille->count() != document.ListeFeuilles.size()
        || layers->ListeCouche->count() != static_cast<int>(document.Couches.size()))
        RefaireListe(
            document.ListeFeuilles, document.FeuilleEnCours, document.Couches, document.RoutageCoucheDeTravail);
}

void Palette::currentDocumentChanged()
{
    const Class_Document* document = DocumentPalettes::document();
    if (PaletteLayer* layers = PaletteLayer::existing(); layers != nullptr && Variables::Voir_Fen_Layer) {
        if (document != nullptr)
            layers->RefaireListe(
                document->ListeFeuilles, document->FeuilleEnCours, document->Couches, document->RoutageCoucheDeTravail);
        else
            layers->clearAll();
    }
    DocumentPalettes::refreshNets();
}

void Palette::documentActivated()
{
    PaletteKeyboard::update(*this);
    if (NavigateurDocuments* documents = NavigateurDocuments::existing())
        documents->showCurrent();
}

void Palette::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (!place || !isVisible())
        return;
    const int32_t top = ToolPaletteModel::moveTo(y(), x());
    // This move raises moveEvent again; it ends once moveTo returns the height the window already
    // has.
    if (top != y())
        move(x(), top);
}

// The palette stays for the whole run: the user cannot close it.
void Palette::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
