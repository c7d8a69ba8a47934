/*
 * Routes menu commands to whichever document window is current when the entry is triggered.
 * installInto gives the bar one closure per name, and that closure looks up the handler in a
 * shared table only when it runs. Handlers and the enabling pass can therefore be registered
 * before or after the bar is set up, and in any order.
 */
#include "app/WindowMenuHandlers.h"

#include "app/Menu.h"
#include "window/CurrentWindow.h"

#include <QHash>

namespace WindowMenuHandlers {

namespace {

struct Table {
    QHash<QString, Handler> handlers; // case-folded names
    Enabler enabler;
};

// Created at first use, so registration does not depend on the initialisation order of other
// source files.
Table& table()
{
    static Table instance;
    return instance;
}

bool dispatch(const QString& name)
{
    Window_Document* window = Variables::CurrentWindow;
    // The name is folded just as bind folds it, so "objetMiroirVertical" and "ObjetMiroirVertical"
    // find the same handler. constFind leaves the table unchanged when the name is absent.
    const auto handler = table().handlers.constFind(name.toCaseFolded());
    // The end test must come before the dereference. The last test catches an empty std::function,
    // which would throw if called.
    if (window == nullptr || handler == table().handlers.cend() || !*handler)
        return false;
    // The menu receives the handler's own result; false is also the answer when there was no
    // window or handler to ask.
    return (*handler)(*window);
}

} // namespace

const QStringList& names()
{
    // installInto walks this list alone: a handler bound under a name that is not here gets no
    // dispatch from it.
    static const QStringList list {
        QStringLiteral("FichierFermer"),
        QStringLiteral("FichierEnregistrer"),
        QStringLiteral("FichierEnregistrerSous"),
        QStringLiteral("FileSaveasPin"),
        QStringLiteral("EditUndo"),
        QStringLiteral("EditCut"),
        QStringLiteral("EditCopy"),
        QStringLiteral("EditPaste"),
        QStringLiteral("EditerDupliquer"),
        QStringLiteral("EditClear"),
        QStringLiteral("EditionToutSelectionner"),
        QStringLiteral("AbsolumentToutSelectionner"),
        QStringLiteral("EditionDeselectionner"),
        QStringLiteral("EditionInverser"),
        QStringLiteral("Selectionncouchedetravail"),
        QStringLiteral("SelectionnerVisible"),
        QStringLiteral("ObjetProprietes"),
        QStringLiteral("ObjetDeplacer"),
        QStringLiteral("ObjetRotation90"),
        QStringLiteral("ObjetRotation270"),
        QStringLiteral("ObjetRotation45"),
        QStringLiteral("ObjetRotationpara"),
        QStringLiteral("ObjetBiseauter"),
        QStringLiteral("ObjetNormaliser"),
        QStringLiteral("ObjetMiroirHoriz"),
        QStringLiteral("objetMiroirVertical"),
        QStringLiteral("ObjetAssembler"),
        QStringLiteral("ObjetDesassembler"),
        QStringLiteral("DocumentPurger"),
        QStringLiteral("DocumentNumeroterLesTextes"),
        QStringLiteral("DocumentGestionCouche"),
        QStringLiteral("DocumentNouvelleFeuille"),
        QStringLiteral("DocumentSupprimerlafeuille"),
        QStringLiteral("DocumentTaille"),
        QStringLiteral("DocumentAppercu"),
        QStringLiteral("DocumentNomenclature"),
    };
    return list;
}

void bind(const QString& name, Handler handler)
{
    // Binding a name a second time, in whatever case, replaces the earlier handler.
    table().handlers.insert(name.toCaseFolded(), std::move(handler));
}

void setEnabler(Enabler enabler)
{
    table().enabler = std::move(enabler);
}

void installInto(Menu& menu)
{
    // Each closure holds its own copy of the name, and the integer the menu passes is ignored.
    for (const QString& name : names())
        menu.bind(name, [name](int) { return dispatch(name); });
    menu.setWindowPass([] {
        // The window is read at each pass instead of being captured, so the closure stays valid as
        // windows open and close.
        Window_Document* window = Variables::CurrentWindow;
        if (window != nullptr && table().enabler)
            table().enabler(*window);
    });
}

} // namespace WindowMenuHandlers
