#pragma once

#include <QString>
#include <QVariantList>

// Translation of every text the user sees: the English text is the key,
// looked up in the chapter of the window or area that shows it.
namespace LANGAGE {

// Translation is on; while false Langue gives the English text.
extern bool Langue_Chargee;

// Loads the chosen language file once at start-up; true when it loaded.
bool Langue_LireFichier();

// "/n" becomes a line break and each "/val" the next of values.
QString Langue(const QString& text, const QString& chapter, const QVariantList& values = {});

} // namespace LANGAGE
