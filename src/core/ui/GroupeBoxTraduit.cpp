/*
 * A group box whose English title is replaced by its translation at first show.
 */
#include "core/ui/GroupeBoxTraduit.h"

#include "core/LANGAGE.h"

GroupeBoxTraduit::GroupeBoxTraduit(const QString& caption, QWidget* parent)
    : TranslatedControl<QGroupBox>(caption, parent)
{
}

void GroupeBoxTraduit::Event_Open()
{
    setTitle(LANGAGE::Langue(title(), WinName));
}
