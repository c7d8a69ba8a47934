#include "widgets/MenuAvecTraduction.h"

#include "core/LANGAGE.h"

MenuAvecTraduction::MenuAvecTraduction(const QString& text, QObject* parent)
    : QAction(text, parent)
{
}

// The text is captured once, so a text that other code gave the item later
// is replaced by the translation of the first one.
void MenuAvecTraduction::EnableMenu()
{
    if (!Traduit) {
        NomEnFrancais = text();
        Traduit = true;
    }
    setText(LANGAGE::Langue(NomEnFrancais, MenuTxt));
}
