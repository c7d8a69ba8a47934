#include "widgets/TxtTraduit.h"

#include "core/LANGAGE.h"
#include "widgets/WindowChapter.h"

TxtTraduit::TxtTraduit(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // A translation comes from a file.
    setTextFormat(Qt::PlainText);
}

// The first show comes after the window has declared its title, and before
// the user sees the control.
void TxtTraduit::showEvent(QShowEvent* event)
{
    translate();
    QLabel::showEvent(event);
}

void TxtTraduit::Event_Open()
{
    WinName = chapterOfWindow(*this);
    setText(LANGAGE::Langue(text(), WinName));
}
