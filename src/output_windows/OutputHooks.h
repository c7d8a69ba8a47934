#pragma once

#include <QString>
#include <functional>

class Class_Document;
class QPrinter;

// What the output windows ask of the rest of the program and of the user,
// replaceable by the application and by the tests.
namespace OutputHooks {

// The document the windows act on when they act: the application installs
// its current document. None by default.
extern std::function<Class_Document*()> DocumentCourant;
// The save dialog: the chosen path, or empty when cancelled.
extern std::function<QString(const QString& offer, const QString& filter)> ChoisirFichier;
// The printer dialog on the printer; false when cancelled.
extern std::function<bool(QPrinter& printer)> DialogueImprimante;
// The page-setup dialog on the printer; false when cancelled.
extern std::function<bool(QPrinter& printer)> DialogueMiseEnPage;
// The "Options…" buttons: the preferences window at its print and export
// tab. Does nothing until the preferences window installs it.
extern std::function<void()> OuvrirPreferencesImpression;

Class_Document* document();

} // namespace OutputHooks
