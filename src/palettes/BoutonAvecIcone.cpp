/*
 * Turns clicks and menu choices into one path, pressButton, which raises Sup_Action and then
 * passes the tool code to the window of the current document. Rows are added to a menu created on
 * first use, and a choice stores its index before the press.
 */
#include "palettes/BoutonAvecIcone.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/Documents.h"
#include "ports/DocumentPalettes.h"
#include "widgets/PlainText.h"
#include "widgets/WindowChapter.h"
#include "window/Window_Document.h"

#include <QMenu>

namespace {

void prepareTool(ToolCode code)
{
    if (BoutonAvecIcone::restoreCodeForTests) {
        BoutonAvecIcone::restoreCodeForTests(code);
        return;
    }
    // Used without a null test, so callers must first make sure that a document is current, as
    // pressButton does.
    Class_Document* document = DocumentPalettes::document();
    if (auto* window = dynamic_cast<Window_Document*>(document->MyWindow))
        window->Action_Preparer(code);
}

} // namespace

BoutonAvecIcone::BoutonAvecIcone(const QString& name, const QString& description, QWidget* parent)
    : QToolButton(parent)
    , Description(description)
{
    setObjectName(name);
    setAutoRaise(false);
    connect(this, &QToolButton::clicked, this, [this] { pressButton(); });
}

QMenu* BoutonAvecIcone::ensureRowsMenu()
{
    if (rowsMenu == nullptr) {
        rowsMenu = new QMenu(this);
        setMenu(rowsMenu);
        // Decided once, when the menu is created, so a button must be made checkable before its
        // first row. A checkable one keeps its own click beside a menu arrow; otherwise a click
        // opens the menu.
        setPopupMode(isCheckable() ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        connect(rowsMenu, &QMenu::triggered, this, [this](QAction* action) {
            // Set before the press so that Sup_Action handlers can read it: the third row gives 2.
            MenuValue = static_cast<int32_t>(rowsMenu->actions().indexOf(action));
            pressButton();
        });
    }
    return rowsMenu;
}

void BoutonAvecIcone::addRow(const QString& row)
{
    ensureRowsMenu()->addAction(PlainText::menuEntry(row))->setData(row);
}

void BoutonAvecIcone::clearRows()
{
    ensureRowsMenu()->clear();
}

void BoutonAvecIcone::openItem()
{
    WinName = chapterOfWindow(*this);
    // The translation overwrites its source text, so a second call would look up text already
    // translated.
    Description = LANGAGE::Langue(Description, WinName);
    emit Ouvrir();
    // Set after Ouvrir, so a description changed by a handler reaches the help texts.
    setToolTip(PlainText::toolTip(Description));
    setWhatsThis(PlainText::toolTip(Description));
}

void BoutonAvecIcone::pressButton()
{
    if (DocumentPalettes::document() == nullptr)
        return;
    emit Sup_Action();
    // Asked again because a Sup_Action handler may have closed the document.
    if (ActionAFaire != ToolCode::None && DocumentPalettes::document() != nullptr)
        prepareTool(ActionAFaire);
}

void BoutonAvecIcone::enterEvent(QEnterEvent* event)
{
    MethodesGlobales::Message(Description);
    QToolButton::enterEvent(event);
}

void BoutonAvecIcone::leaveEvent(QEvent* event)
{
    MethodesGlobales::MessageEffacer();
    QToolButton::leaveEvent(event);
}
