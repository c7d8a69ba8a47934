/*
 * Shows a component library browser as a palette window and ties its widgets to a NavigateurModel.
 * Most user actions go through run(), which executes a model command and then lets display() copy
 * the model's state into the widgets. In the other direction, the model calls back through the
 * private Host methods for dialogs, placing, opening and the preview. The filling flag and the
 * cached texts keep display() from disturbing the model or rebuilding a menu or list that has not
 * changed. A list of guarded pointers remembers the browsers made by openNew().
 */
#include "palettes/NavigateurModule.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "output_windows/FenetreAppercu.h"
#include "palettes/BoutonAvecIcone.h"
#include "platform/Keyboard.h"
#include "ports/DocumentPalettes.h"
#include "widgets/FitToText.h"
#include "widgets/Pictures.h"
#include "widgets/PlainText.h"
#include "window/AskTextDialog.h"
#include "window/Window_Document.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

// In creation order, which gives openNow() its order. A QPointer turns null when its browser is
// deleted, so old entries stay harmlessly in the list.
QList<QPointer<NavigateurModule>>& allBrowsers()
{
    static QList<QPointer<NavigateurModule>> browsers;
    return browsers;
}

// The side of a button. The buttons stand 29 apart (-1, 28, 57, 86, 115), so neighbours share one
// pixel column.
constexpr int32_t Cote = 30;

} // namespace

NavigateurModule* NavigateurModule::openNew()
{
    auto* browser = new NavigateurModule;
    allBrowsers() << browser;
    browser->show();
    browser->raise();
    return browser;
}

QList<NavigateurModule*> NavigateurModule::openNow()
{
    QList<NavigateurModule*> open;
    for (const QPointer<NavigateurModule>& browser : allBrowsers()) {
        // A closed browser may be either deleted or merely hidden; both are left out.
        if (!browser.isNull() && browser->isVisible())
            open << browser.data();
    }
    return open;
}

BoutonAvecIcone* NavigateurModule::bouton(const char* name, int32_t left, int32_t picture, const char* description)
{
    auto* button = new BoutonAvecIcone(QLatin1String(name), QString::fromUtf8(description), this);
    button->setIcon(Pictures::picture(picture));
    // The top of 115 matches the first window height of 144, as resizeEvent puts the buttons at
    // height - 29.
    button->setGeometry(left, 115, Cote, Cote);
    return button;
}

// The model keeps a reference to this object as its Host, so it must not outlive the window; as a
// member it is destroyed with it. The widgets are children of the window, and Qt deletes them.
NavigateurModule::NavigateurModule()
    : PaletteOndes(QStringLiteral("Components"), 173)
    , viewModel(*this)
{
    setMinimumHeight(86);
    ListeDossiers = new QToolButton(this);
    ListeDossiers->setObjectName(QStringLiteral("ListeDossiers"));
    ListeDossiers->setText(QStringLiteral("Untitled"));
    ListeDossiers->setPopupMode(QToolButton::InstantPopup);
    ListeDossiers->setMenu(new QMenu(ListeDossiers));
    FitToText::captionFromRows(*ListeDossiers);
    ListeDossiers->setGeometry(-1, -1, 176, 20);
    ListModules = new QListWidget(this);
    ListModules->setObjectName(QStringLiteral("ListModules"));
    ListModules->setToolTip(QStringLiteral("Liste des composants"));
    ListModules->setSelectionMode(QAbstractItemView::SingleSelection);
    ListModules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListModules->setGeometry(-1, 18, 178, 98);
    OuvrirModule = bouton("OuvrirModule", -1, 194, "Place selected component. Press \"Alt\" key to open.");
    SauverModule = bouton("SauverModule", 28, 195, "Save work as a component.");
    Poubelle = bouton("Poubelle", 57, 196, "Place selected component in the trash.");
    NouveauModule = bouton("NouveauModule", 86, 197, "New components folder");
    ChangeDossier = bouton("ChangeDossier", 115, 198, "Open other library");
    // Connected only now, because the signals need the menu, the list and the five buttons to
    // exist.
    connectSignals();
    for (BoutonAvecIcone* button : { OuvrirModule, SauverModule, Poubelle, NouveauModule, ChangeDossier })
        button->openItem();
    // The size comes after the widgets, since resizeEvent uses them without testing for null.
    resize(175, 144);
    Constructor();
}

void NavigateurModule::connectSignals()
{
    connect(ListeDossiers->menu(), &QMenu::triggered, this, [this](QAction* action) {
        // display() adds one action per category in the order of Dossiers, so the action's
        // position is the category's index.
        const auto index = static_cast<int32_t>(ListeDossiers->menu()->actions().indexOf(action));
        run([this, index] { viewModel.ListeDossiers_Action(index); });
    });
    // Follows moves made with the keyboard too, which change the row without a click. While
    // display() fills the list, its signals are ignored.
    connect(ListModules, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling)
            viewModel.Selection = row;
    });
    connect(ListModules, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row number is taken before the command runs, so the item itself is not needed should
        // the list be rebuilt.
        run([this, row = ListModules->row(item)] { viewModel.ListModules_CellClick(row); });
    });
    // The first click of the pair has already selected the row, so Placer finds it in Selection.
    connect(ListModules, &QListWidget::itemDoubleClicked, this, [this] {
        run([this] { viewModel.Placer(); });
        dropFocus();
    });
    connect(OuvrirModule, &BoutonAvecIcone::Sup_Action, this, [this] {
        // The key is read before the command starts, so releasing it during the command does not
        // change the choice.
        const bool option = Keyboard::optionKeyDown();
        run([this, option] { option ? viewModel.Ouvrir() : viewModel.Placer(); });
        dropFocus();
    });
    connect(SauverModule, &BoutonAvecIcone::Sup_Action, this, [this] {
        run([this] { viewModel.SauverModule_Sup_Action(); });
        dropFocus();
    });
    connect(Poubelle, &BoutonAvecIcone::Sup_Action, this, [this] { run([this] { viewModel.Poubelle_Sup_Action(); }); });
    connect(NouveauModule, &BoutonAvecIcone::Sup_Action, this,
        [this] { run([this] { viewModel.NouveauModule_Sup_Action(); }); });
    connect(ChangeDossier, &BoutonAvecIcone::Sup_Action, this,
        [this] { run([this] { viewModel.ChoisirBibliotheque(); }); });
}

void NavigateurModule::Event_Open()
{
    setWindowTitle(windowTitle() + u'_');
    // Gives the model its number, on which the object name and the chapter below depend. It may
    // open a folder dialog when the library is missing.
    viewModel.Event_Open();
    setObjectName(QStringLiteral("NavigateurModule") + QString::number(viewModel.Num_Palette));
    // The window's position uses the same chapter as the model's "Path" and "Folder", for example
    // "Window_Devices2" for browser 2.
    Position.Pref_Chapter = viewModel.chapterTitle();
    Position.MyName.clear();
    Position.DefaultTop = 515;
    Position.DefaultLeft = 0;
    Position.DefautlHeight = 86;
    display();
}

void NavigateurModule::run(const std::function<void()>& command)
{
    // Commands may return early without doing anything; display() still runs, and then finds
    // little to change.
    command();
    display();
}

// The widgets follow the model after each command; the menu and the list
// are rebuilt only when their texts changed, since a command may come from
// one of their own signals.
void NavigateurModule::display()
{
    // Until a library has been read, Titre is empty and the window keeps its earlier title.
    if (!viewModel.Titre.isEmpty())
        setWindowTitle(viewModel.Titre);
    if (categoriesAffichees != viewModel.Dossiers) {
        // The copy is what the next call compares with, so it must be updated together with the
        // menu.
        categoriesAffichees = viewModel.Dossiers;
        QMenu* menu = ListeDossiers->menu();
        menu->clear();
        for (const QString& category : viewModel.Dossiers)
            menu->addAction(PlainText::menuEntry(category));
    }
    // Without a chosen category the button keeps its last text.
    if (viewModel.DossierChoisi >= 0 && viewModel.DossierChoisi < viewModel.Dossiers.size())
        ListeDossiers->setText(PlainText::menuEntry(viewModel.Dossiers[viewModel.DossierChoisi]));

    // Clearing the list emits currentRowChanged with -1. Without the flag, that would overwrite
    // viewModel.Selection before setCurrentRow reads it below.
    filling = true;
    if (shownRows != viewModel.Modules) {
        shownRows = viewModel.Modules;
        ListModules->clear();
        ListModules->addItems(viewModel.Modules);
    }
    // Done even when the rows are unchanged, since a command may move only the selection; -1
    // leaves no current row.
    ListModules->setCurrentRow(viewModel.Selection);
    filling = false;
}

void NavigateurModule::dropFocus()
{
    // focusWidget() is null when no child of the window has taken the focus.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void NavigateurModule::leaveEvent(QEvent* event)
{
    // Leaving the window stores the library path and category in the preferences.
    viewModel.Event_MouseExit();
    PaletteOndes::leaveEvent(event);
}

// The list grows with the window; the buttons stay along its bottom.
void NavigateurModule::resizeEvent(QResizeEvent* event)
{
    // The extra widths push the borders past the window's edges. At 175 x 144 the list is 180 x 98
    // from top 18, so it ends at 116 and overlaps the buttons, which start at 115, by one pixel.
    ListeDossiers->resize(width() + 3, ListeDossiers->height());
    ListModules->setGeometry(-1, 18, width() + 5, height() - 46);
    for (BoutonAvecIcone* button : { OuvrirModule, SauverModule, Poubelle, NouveauModule, ChangeDossier })
        button->move(button->x(), height() - 29);
    PaletteOndes::resizeEvent(event);
}

QString NavigateurModule::chooseFolder(const QString& start)
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(
        QFileDialog::Accept, LANGAGE::Langue(QStringLiteral("Choose"), QStringLiteral("FloatingWindows")));
    dialog.setLabelText(
        QFileDialog::Reject, LANGAGE::Langue(QStringLiteral("Cancel"), QStringLiteral("FloatingWindows")));
    // With an empty start, Qt picks the dialog's first folder.
    if (!start.isEmpty())
        dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // The path may lack a final "/"; the model adds it before using the folder as a library.
    return dialog.selectedFiles().constFirst();
}

QString NavigateurModule::askText(const QString& prompt, const QString& title)
{
    return AskTextDialog::askUser(prompt, title);
}

void NavigateurModule::placeAt(const QString& path)
{
    Class_Document* document = DocumentPalettes::document();
    // The cast gives null for a missing window or one of another type, and the request is then
    // dropped.
    if (auto* window = document != nullptr ? dynamic_cast<Window_Document*>(document->MyWindow) : nullptr)
        window->AjouterComposant(path);
}

bool NavigateurModule::openItem(const QString& path)
{
    // Calling an empty std::function would throw, so an unset hook counts as a failed open.
    return openDocumentHook ? openDocumentHook(path) : false;
}

// A preview up already stays where it stands, where the user may have put
// it. One that comes up goes clear of every window shown where there is
// room, else clear of the document windows and the tool palette, covering
// palettes; beside the browser when even that has no room.
void NavigateurModule::showPreview(const QImage& picture)
{
    // Must be read before Ouvrir, which brings the preview up.
    const bool up = FenetreAppercu::isUp();
    FenetreAppercu* preview = FenetreAppercu::Ouvrir(picture);
    if (up)
        return;
    // Frame sizes, title bar included, are used for both windows, so that the borders do not
    // overlap either.
    const QRect browser(pos(), frameSize(*this));
    const QSize frame = frameSize(*preview);
    std::vector<QRect> taken = takenFrames(*preview, false);
    std::optional<QPoint> corner = NavigateurModel::placePreview(browser, frame, taken, availableArea());
    if (!corner) {
        const std::vector<QRect> palettes = takenFrames(*preview, true);
        // Palettes are recognised by their rectangle and dropped from the obstacles. The browser
        // is a palette too but is kept, so the preview does not cover it.
        std::erase_if(taken, [&](const QRect& other) {
            return other != browser && std::ranges::find(palettes, other) != palettes.end();
        });
        corner = NavigateurModel::placePreview(browser, frame, taken, availableArea());
    }
    const QPoint place
        = corner.value_or(QPoint(NavigateurModel::leftOfPreview(x(), screenWidth(), width(), preview->width()), y()));
    preview->move(place);
    // Until it is framed, Qt would take the place for that of its contents.
    if (QWindow* window = preview->windowHandle())
        window->setFramePosition(place);
}
