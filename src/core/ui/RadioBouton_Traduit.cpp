/*
 * A radio button that swaps its English caption for the translation at first show.
 */
#include "core/ui/RadioBouton_Traduit.h"

#include "core/LANGAGE.h"

RadioBouton_Traduit::RadioBouton_Traduit(const QString& caption, QWidget* parent)
    : TranslatedControl<QRadioButton>(caption, parent)
{
}

void RadioBouton_Traduit::Event_Open()
{
    setText(LANGAGE::Langue(text(), WinName));
}
