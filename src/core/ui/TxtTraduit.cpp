/*
 * A label that swaps its English text for the translation at first show.
 */
#include "core/ui/TxtTraduit.h"

#include "core/LANGAGE.h"

TxtTraduit::TxtTraduit(const QString& text, QWidget* parent)
    : TranslatedControl<QLabel>(text, parent)
{
}

void TxtTraduit::Event_Open()
{
    setText(LANGAGE::Langue(text(), WinName));
}
