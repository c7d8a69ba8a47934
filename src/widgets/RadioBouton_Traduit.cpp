#include "widgets/RadioBouton_Traduit.h"

#include "core/LANGAGE.h"
#include "widgets/WindowChapter.h"

RadioBouton_Traduit::RadioBouton_Traduit(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
}

// The first show comes after the window has declared its title, and before
// the user sees the control.
void RadioBouton_Traduit::showEvent(QShowEvent* event)
{
    translate();
    QRadioButton::showEvent(event);
}

void RadioBouton_Traduit::Event_Open()
{
    WinName = chapterOfWindow(*this);
    setText(LANGAGE::Langue(text(), WinName));
}
