#include "widgets/GroupeBoxTraduit.h"

#include "core/LANGAGE.h"
#include "widgets/WindowChapter.h"

GroupeBoxTraduit::GroupeBoxTraduit(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

// The first show comes after the window has declared its title, and before
// the user sees the control.
void GroupeBoxTraduit::showEvent(QShowEvent* event)
{
    translate();
    QGroupBox::showEvent(event);
}

void GroupeBoxTraduit::Event_Open()
{
    WinName = chapterOfWindow(*this);
    setTitle(LANGAGE::Langue(title(), WinName));
}
