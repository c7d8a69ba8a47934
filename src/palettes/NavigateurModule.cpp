#include "palettes/NavigateurModule.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "core/ui/FitToText.h"
#include "core/ui/Pictures.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "output/ui/FenetreAppercu.h"
#include "palettes/BoutonAvecIcone.h"
#include "platform/Keyboard.h"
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

QList<QPointer<NavigateurModule>>& tous()
{
    static QList<QPointer<NavigateurModule>> browsers;
    return browsers;
}

constexpr int32_t Cote = 30;

} // namespace

NavigateurModule* NavigateurModule::nouveau()
{
    auto* browser = new NavigateurModule;
    tous() << browser;
    browser->show();
    browser->raise();
    return browser;
}

QList<NavigateurModule*> NavigateurModule::ouverts()
{
    QList<NavigateurModule*> open;
    for (const QPointer<NavigateurModule>& browser : tous()) {
        if (!browser.isNull() && browser->isVisible())
            open << browser.data();
    }
    return open;
}

BoutonAvecIcone* NavigateurModule::bouton(const char* name, int32_t left, int32_t picture, const char* description)
{
    auto* button = new BoutonAvecIcone(QLatin1String(name), QString::fromUtf8(description), this);
    button->setIcon(Pictures::picture(picture));
    button->setGeometry(left, 115, Cote, Cote);
    return button;
}

NavigateurModule::NavigateurModule()
    : PaletteOndes(QStringLiteral("Components"), 173)
    , modele(*this)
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
    connecter();
    for (BoutonAvecIcone* button : { OuvrirModule, SauverModule, Poubelle, NouveauModule, ChangeDossier })
        button->ouvrir();
    resize(175, 144);
    Constructor();
}

void NavigateurModule::connecter()
{
    connect(ListeDossiers->menu(), &QMenu::triggered, this, [this](QAction* action) {
        const auto index = static_cast<int32_t>(ListeDossiers->menu()->actions().indexOf(action));
        faire([this, index] { modele.ListeDossiers_Action(index); });
    });
    connect(ListModules, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!remplissage)
            modele.Selection = row;
    });
    connect(ListModules, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        faire([this, row = ListModules->row(item)] { modele.ListModules_CellClick(row); });
    });
    connect(ListModules, &QListWidget::itemDoubleClicked, this, [this] {
        faire([this] { modele.Placer(); });
        oterFocus();
    });
    connect(OuvrirModule, &BoutonAvecIcone::Sup_Action, this, [this] {
        const bool option = Keyboard::optionKeyDown();
        faire([this, option] { option ? modele.Ouvrir() : modele.Placer(); });
        oterFocus();
    });
    connect(SauverModule, &BoutonAvecIcone::Sup_Action, this, [this] {
        faire([this] { modele.SauverModule_Sup_Action(); });
        oterFocus();
    });
    connect(Poubelle, &BoutonAvecIcone::Sup_Action, this, [this] { faire([this] { modele.Poubelle_Sup_Action(); }); });
    connect(NouveauModule, &BoutonAvecIcone::Sup_Action, this,
        [this] { faire([this] { modele.NouveauModule_Sup_Action(); }); });
    connect(
        ChangeDossier, &BoutonAvecIcone::Sup_Action, this, [this] { faire([this] { modele.ChoisirBibliotheque(); }); });
}

void NavigateurModule::Event_Open()
{
    setWindowTitle(windowTitle() + u'_');
    modele.Event_Open();
    setObjectName(QStringLiteral("NavigateurModule") + QString::number(modele.Num_Palette));
    Position.Pref_Chapter = modele.chapitre();
    Position.MyName.clear();
    Position.DefaultTop = 515;
    Position.DefaultLeft = 0;
    Position.DefautlHeight = 86;
    afficher();
}

void NavigateurModule::faire(const std::function<void()>& command)
{
    command();
    afficher();
}

// The widgets follow the model after each command; the menu and the list
// are rebuilt only when their texts changed, since a command may come from
// one of their own signals.
void NavigateurModule::afficher()
{
    if (!modele.Titre.isEmpty())
        setWindowTitle(modele.Titre);
    if (categoriesAffichees != modele.Dossiers) {
        categoriesAffichees = modele.Dossiers;
        QMenu* menu = ListeDossiers->menu();
        menu->clear();
        for (const QString& category : modele.Dossiers)
            menu->addAction(category);
    }
    if (modele.DossierChoisi >= 0 && modele.DossierChoisi < modele.Dossiers.size())
        ListeDossiers->setText(modele.Dossiers[modele.DossierChoisi]);

    remplissage = true;
    if (lignesAffichees != modele.Modules) {
        lignesAffichees = modele.Modules;
        ListModules->clear();
        ListModules->addItems(modele.Modules);
    }
    ListModules->setCurrentRow(modele.Selection);
    remplissage = false;
}

void NavigateurModule::oterFocus()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void NavigateurModule::leaveEvent(QEvent* event)
{
    modele.Event_MouseExit();
    PaletteOndes::leaveEvent(event);
}

// The list grows with the window; the buttons stay along its bottom.
void NavigateurModule::resizeEvent(QResizeEvent* event)
{
    ListeDossiers->resize(width() + 3, ListeDossiers->height());
    ListModules->setGeometry(-1, 18, width() + 5, height() - 46);
    for (BoutonAvecIcone* button : { OuvrirModule, SauverModule, Poubelle, NouveauModule, ChangeDossier })
        button->move(button->x(), height() - 29);
    PaletteOndes::resizeEvent(event);
}

QString NavigateurModule::choisirDossier(const QString& start)
{
    if (dialogueDossier)
        return dialogueDossier(start);
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(
        QFileDialog::Accept, LANGAGE::Langue(QStringLiteral("Choose"), QStringLiteral("FloatingWindows")));
    dialog.setLabelText(
        QFileDialog::Reject, LANGAGE::Langue(QStringLiteral("Cancel"), QStringLiteral("FloatingWindows")));
    if (!start.isEmpty())
        dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString NavigateurModule::demanderTexte(const QString& prompt, const QString& title)
{
    return AskTextDialog::demander(prompt, title);
}

void NavigateurModule::placer(const QString& path)
{
    Class_Document* document = Variables::CurrentDocument;
    if (auto* window = document != nullptr ? dynamic_cast<Window_Document*>(document->MyWindow) : nullptr)
        window->AjouterComposant(path);
}

bool NavigateurModule::ouvrir(const QString& path)
{
    return ouvrirDocument ? ouvrirDocument(path) : false;
}

// Clear of every window shown where there is room, else clear of the
// document windows and the tool palette, covering palettes; beside the
// browser when even that has no room.
void NavigateurModule::montrerApercu(const QImage& picture)
{
    FenetreAppercu* preview = FenetreAppercu::Ouvrir(picture);
    const QRect browser(pos(), tailleCadre(*this));
    const QSize frame = tailleCadre(*preview);
    std::vector<QRect> taken = cadresPris(*preview, false);
    std::optional<QPoint> corner = NavigateurModel::placeApercu(browser, frame, taken, availableArea());
    if (!corner) {
        const std::vector<QRect> palettes = cadresPris(*preview, true);
        std::erase_if(taken, [&](const QRect& other) {
            return other != browser && std::ranges::find(palettes, other) != palettes.end();
        });
        corner = NavigateurModel::placeApercu(browser, frame, taken, availableArea());
    }
    const QPoint place
        = corner.value_or(QPoint(NavigateurModel::gaucheApercu(x(), largeurEcran(), width(), preview->width()), y()));
    preview->move(place);
    // Until it is framed, Qt would take the place for that of its contents.
    if (QWindow* window = preview->windowHandle())
        window->setFramePosition(place);
}
