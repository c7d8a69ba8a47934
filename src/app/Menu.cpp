/*
 * Turns the menu definition into a tree of nodes, each with one action that the menus of all
 * windows share. When a top-level menu shows, a key with Control arrives or an entry is triggered,
 * EnableMenuItems resets the enabled states, lets the application's and the window's passes change
 * them and translates the texts. A trigger then runs the handler bound to the name, if the entry
 * is still enabled. Lists grow by clones, and the built menus of their holder are refilled after
 * each change.
 */
#include "app/Menu.h"

#include "app/MenuDefinition.h"
#include "app/MenuShortcut.h"
#include "widgets/MenuAvecTraduction.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

// One entry of the definition with what was built from it. definition points into Menu::entries,
// so that vector must not change once the tree is built. byName and holder point at nodes, which
// are held by unique_ptr to keep their addresses while the vectors grow.
struct Menu::Node {
    const MenuEntry* definition = nullptr;
    QAction* action = nullptr; // the entry of index 0
    std::vector<QPointer<QAction>> clones; // list entries of index 1 up
    Node* holder = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<QPointer<QMenu>> menus; // the menus built for a title or holder
};

Menu& Menu::shared()
{
    // Owned by the application once there is one, so it goes before Qt does.
    static QPointer<Menu> bar;
    // The pointer is null on the first call and again after the application has deleted the bar.
    if (bar.isNull())
        bar = new Menu;
    return *bar;
}

Menu::Menu()
    : QObject(QCoreApplication::instance())
    , entries(MenuDefinition::Menu())
{
    for (const MenuEntry& definition : entries) {
        roots.push_back(std::make_unique<Node>());
        build(*roots.back(), definition);
    }
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

Menu::~Menu() = default;

// Makes the node's action, registers the node by name and descends into the children. Names must
// differ by more than case, because a second insert under the same key replaces the first.
void Menu::build(Node& node, const MenuEntry& definition)
{
    node.definition = &definition;
    if (definition.kind == MenuEntry::Kind::Translated)
        node.action = new MenuAvecTraduction(definition.text, this);
    else if (definition.isSeparator())
        // This platform's style writes a separator's text beside its line.
        node.action = new QAction(this);
    else
        node.action = new QAction(definition.text, this);
    node.action->setObjectName(definition.name);
    node.action->setSeparator(definition.isSeparator());
    node.action->setShortcut(MenuShortcut::fromNotation(definition.shortcut));
    node.action->setEnabled(definition.autoEnable);
    // Titles, holders and separators run no command.
    if (!definition.holdsMenu() && !definition.isSeparator())
        connectTrigger(node.action, definition.name, 0);
    byName.insert(definition.name.toCaseFolded(), &node);
    for (const MenuEntry& child : definition.children) {
        node.children.push_back(std::make_unique<Node>());
        node.children.back()->holder = &node;
        build(*node.children.back(), child);
    }
}

void Menu::connectTrigger(QAction* action, const QString& name, int index)
{
    connect(action, &QAction::triggered, this, [this, name, index] { trigger(name, index); });
}

QMenuBar* Menu::buildMenuBar(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    for (const auto& root : roots) {
        QMenu* menu = buildMenu(*root, bar);
        bar->addMenu(menu);
        // Only the top-level menus are connected; the update walks the nodes at every depth, so
        // submenus are covered too.
        connect(menu, &QMenu::aboutToShow, this, &Menu::EnableMenuItems);
    }
    return bar;
}

QMenu* Menu::buildMenu(Node& node, QWidget* parent)
{
    auto* menu = new QMenu(node.action->text(), parent);
    menu->menuAction()->setObjectName(node.definition->name);
    // The menus of closed windows are forgotten, or each window would leave
    // its entries behind.
    std::erase_if(node.menus, [](const QPointer<QMenu>& built) { return built.isNull(); });
    node.menus.emplace_back(menu);
    fillMenu(node, *menu);
    return menu;
}

void Menu::fillMenu(Node& node, QMenu& menu)
{
    // clear takes the shared actions out of this menu without deleting them, since they belong to
    // Menu and not to the QMenu.
    menu.clear();
    for (const auto& child : node.children) {
        if (child->definition->holdsMenu()) {
            menu.addMenu(buildMenu(*child, &menu));
            continue;
        }
        menu.addAction(child->action);
        for (const QPointer<QAction>& clone : child->clones)
            menu.addAction(clone);
    }
}

void Menu::rebuildListMenus(Node& holder)
{
    for (const QPointer<QMenu>& menu : holder.menus) {
        if (!menu.isNull())
            fillMenu(holder, *menu);
    }
}

Menu::Node* Menu::find(const QString& name)
{
    return byName.value(name.toCaseFolded(), nullptr);
}

const Menu::Node* Menu::find(const QString& name) const
{
    return byName.value(name.toCaseFolded(), nullptr);
}

QAction* Menu::action(const QString& name, int index) const
{
    const Node* node = find(name);
    if (node == nullptr || index < 0)
        return nullptr;
    if (index == 0)
        return node->action;
    // Index 0 is the entry itself, so index 1 is clones[0] and index 3 needs three clones.
    const auto clone = static_cast<size_t>(index - 1);
    return clone < node->clones.size() ? node->clones[clone].data() : nullptr;
}

const MenuEntry* Menu::entry(const QString& name) const
{
    const Node* node = find(name);
    return node != nullptr ? node->definition : nullptr;
}

void Menu::bind(const QString& name, Handler handler)
{
    handlers.insert(name.toCaseFolded(), std::move(handler));
}

void Menu::setApplicationPass(Pass pass)
{
    applicationPass = std::move(pass);
}

void Menu::setWindowPass(Pass pass)
{
    windowPass = std::move(pass);
}

void Menu::EnableMenuItems()
{
    // A pass that shows a dialog could bring a second update in.
    if (updating)
        return;
    updating = true;
    // Starting from the definition's flags keeps what was enabled for one window from lingering
    // when another is active.
    for (const auto& root : roots)
        resetEnabling(*root);
    if (applicationPass)
        applicationPass();
    if (windowPass)
        windowPass();
    for (const auto& root : roots)
        translate(*root);
    updating = false;
}

void Menu::resetEnabling(Node& node)
{
    node.action->setEnabled(node.definition->autoEnable);
    for (const QPointer<QAction>& clone : node.clones) {
        if (!clone.isNull())
            clone->setEnabled(true);
    }
    for (const auto& child : node.children)
        resetEnabling(*child);
}

void Menu::translate(Node& node)
{
    if (auto* translated = qobject_cast<MenuAvecTraduction*>(node.action)) {
        translated->EnableMenu();
        for (const QPointer<QMenu>& menu : node.menus) {
            // A QMenu took its title as a copy when built, so a new translation has to be set on
            // it again.
            if (!menu.isNull())
                menu->setTitle(translated->text());
        }
    }
    for (const auto& child : node.children)
        translate(*child);
}

int Menu::listSize(const QString& name) const
{
    const Node* node = find(name);
    // An unknown name gives 0; a list without clones gives 1 for its fixed entry.
    return node == nullptr ? 0 : 1 + static_cast<int>(node->clones.size());
}

QAction* Menu::installClone(const QString& name)
{
    Node* node = find(name);
    if (node == nullptr || !node->definition->indexed)
        return nullptr;
    auto* clone = new QAction(node->definition->text, this);
    clone->setObjectName(node->definition->name);
    // With two clones present the next one gets index 3.
    const int index = static_cast<int>(node->clones.size()) + 1;
    clone->setData(index);
    connectTrigger(clone, node->definition->name, index);
    node->clones.emplace_back(clone);
    // holder is null for a top-level node, so an indexed entry must lie inside a menu.
    rebuildListMenus(*node->holder);
    return clone;
}

void Menu::removeClones(const QString& name)
{
    Node* node = find(name);
    if (node == nullptr || node->clones.empty())
        return;
    // The entry being triggered may be one of them: it goes once its signal
    // has returned.
    for (const QPointer<QAction>& clone : node->clones) {
        if (!clone.isNull())
            clone->deleteLater();
    }
    // The next installClone starts again at index 1.
    node->clones.clear();
    rebuildListMenus(*node->holder);
}

void Menu::trigger(const QString& name, int index)
{
    // The update comes first because the enabled state may date from an earlier situation; a
    // disabled entry, or an index whose clone is gone, then ends the call.
    EnableMenuItems();
    const QAction* current = action(name, index);
    if (current == nullptr || !current->isEnabled())
        return;
    const auto handler = handlers.constFind(name.toCaseFolded());
    if (handler != handlers.cend() && *handler)
        (*handler)(index);
}

// A shortcut acts only when its entry is enabled, so the update runs before
// Qt looks the key up: it sends ShortcutOverride first, to each widget up
// the parent chain, and the update runs once per key.
bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (!updatedForKey && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) != 0) {
            updatedForKey = true;
            EnableMenuItems();
        }
        break;
    case QEvent::Shortcut:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        updatedForKey = false;
        break;
    default:
        break;
    }
    // The base class returns false, so the filter only watches and the event goes on to its
    // target.
    return QObject::eventFilter(watched, event);
}
