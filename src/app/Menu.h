#pragma once

#include "app/MenuEntry.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The one menu bar of the program: one QAction per entry, shared by the bar
// of every window that has one, so texts, enabled states and checks are the
// same whichever window is active. Handlers are bound by entry name,
// ignoring case; an entry of an indexed list hands its index to the handler.
class Menu : public QObject {
    Q_OBJECT
public:
    // Answers True when the command was handled.
    using Handler = std::function<bool(int index)>;
    using Pass = std::function<void()>;

    // The shared bar, built on the first call.
    static Menu& shared();

    // A new QMenuBar for a window, made of the shared actions.
    QMenuBar* buildMenuBar(QWidget* parent = nullptr);

    const std::vector<MenuEntry>& definition() const { return entries; }
    // The entry of that name (and index, for a list) at any depth; nullptr
    // when there is none.
    QAction* action(const QString& name, int index = 0) const;
    const MenuEntry* entry(const QString& name) const;

    void bind(const QString& name, Handler handler);
    // The passes of the menu update: the application's, then the active
    // window's.
    void setApplicationPass(Pass pass);
    void setWindowPass(Pass pass);

    // The menu update: auto-enabled entries enabled and the others disabled,
    // the application's pass, the window's pass, then the translated entries
    // translated. Runs before a menu shows and before a shortcut acts.
    void EnableMenuItems();

    // The indexed lists: the number of entries, one more entry (it gets the
    // next index and the list's built text), and every entry above index 0
    // removed.
    int listSize(const QString& name) const;
    QAction* installClone(const QString& name);
    void removeClones(const QString& name);

    // What a trigger of the entry does: the menu update, then the handler
    // when the entry is still enabled.
    void trigger(const QString& name, int index);

private:
    struct Node;

    Menu();
    ~Menu() override;
    void build(Node& node, const MenuEntry& definition);
    QMenu* buildMenu(Node& node, QWidget* parent);
    void fillMenu(Node& node, QMenu& menu);
    void connectTrigger(QAction* action, const QString& name, int index);
    Node* find(const QString& name);
    const Node* find(const QString& name) const;
    void rebuildListMenus(Node& holder);
    void resetEnabling(Node& node);
    void translate(Node& node);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<MenuEntry> entries;
    std::vector<std::unique_ptr<Node>> roots;
    QHash<QString, Node*> byName; // case-folded names
    QHash<QString, Handler> handlers; // case-folded names
    Pass applicationPass;
    Pass windowPass;
    bool updating = false;
    bool updatedForKey = false; // the key being dispatched had its update
};
