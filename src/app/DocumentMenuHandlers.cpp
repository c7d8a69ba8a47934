/*
 * Joins the document window to the shared menu bar. One call to install binds each pair of the
 * window's command table as a menu handler, sets the pass that turns entries on, and fills the
 * window's static hooks with the pop-up menu, the question box and two other windows.
 */
#include "app/DocumentMenuHandlers.h"

#include "app/Menu.h"
#include "app/WindowMenuHandlers.h"
#include "output_windows/FenetreAppercu.h"
#include "output_windows/FenetreNomenclature.h"
#include "window/Window_Document.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>

namespace DocumentMenuHandlers {

namespace {

QString chooseInMenu(const QStringList& names, const QStringList& texts)
{
    QMenu menu;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A name of - makes a separator; the other names travel as the action's data, so the
        // answer does not depend on the text shown.
        if (names[i] == u'-')
            menu.addSeparator();
        else
            menu.addAction(texts.value(i))->setData(names[i]);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    // Dismissing the menu yields a null action, answered as an empty name.
    return chosen != nullptr ? chosen->data().toString() : QString();
}

bool confirm(const QString& question)
{
    // The question comes from the language file.
    QMessageBox box(
        QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void install(Menu& menu)
{
    for (const auto& entry : Window_Document::CommandesMenu()) {
        // Copied out of the loop's entry, because the handler is called after the loop has ended.
        const auto command = entry.second;
        WindowMenuHandlers::bind(entry.first, [command](Window_Document& window) { return (window.*command)(); });
    }
    WindowMenuHandlers::setEnabler([&menu](Window_Document& window) {
        // This pass only switches entries on, as Menu resets them beforehand; a name without an
        // entry is skipped.
        for (const QString& name : window.Event_EnableMenuItems())
            if (QAction* action = menu.action(name))
                action->setEnabled(true);
    });
    Window_Document::ChoisirMenuCxtHook = chooseInMenu;
    Window_Document::ConfirmerHook = confirm;
    Window_Document::OuvrirNomenclatureHook = [] { FenetreNomenclature::Show(); };
    Window_Document::OuvrirAppercuHook = [](const QImage& picture) { FenetreAppercu::Ouvrir(picture); };
}

} // namespace DocumentMenuHandlers
