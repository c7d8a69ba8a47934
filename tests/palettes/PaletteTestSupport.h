/*
 * Sets up the program's globals for palette tests and takes them back afterwards, so that tests
 * can run in any order within one program. A test owns a PaletteTestState, changes further globals
 * through its guard, and switches documents through showDocument(), which keeps the global pointer
 * and the palettes in step. The generated board is separate: it is built on first use and shared
 * from then on.
 */
#pragma once

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "document/nets/VerifDeFond.h"
#include "window/CurrentWindow.h"

#include "board_generator/BoardGenerator.h"

#include <memory>

// A fresh data folder with an empty preferences store, the program's
// globals put back afterwards, and reports recorded.
class PaletteTestState {
public:
    PaletteTestState()
    {
        // Made in the body, after the core member has been constructed.
        Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
        showDocument(nullptr);
        globals.set(Variables::CurrentWindow, static_cast<Window_Document*>(nullptr));
        globals.set(Variables::Voir_Fen_Layer, false);
        globals.set(Variables::Voir_Fen_Potentiel, false);
        globals.set(Variables::Filtrer_NomPotentiel, false);
        globals.set(Variables::Afficher_Erreur_Electrique, false);
        globals.set(Variables::MontrerPotentiel, false);
        globals.set(Variables::VoirChevelu, false);
        globals.set(Variables::FormePleine, false);
        globals.set(Variables::Forme_Couleur, QColor(0, 0, 0));
        globals.set(Variables::Orthogonalite, false);
        globals.set(Variables::CheminPastille, QString());
    }
    // Runs before the members are destroyed, so the palettes let go of the document while the
    // guard still exists.
    ~PaletteTestState() { DocumentPalettes::showDocument(nullptr); }
    PaletteTestState(const PaletteTestState&) = delete;
    PaletteTestState& operator=(const PaletteTestState&) = delete;

    // Makes the document current, as activating its window does.
    void showDocument(Class_Document* document)
    {
        globals.set(Variables::CurrentDocument, document);
        DocumentPalettes::showDocument(document);
    }

    // Members are destroyed in reverse order, so the guard goes before the core state does.
    CoreTestState core;
    GlobalsGuard globals;
    RecordingErrorDisplay errors;
};

// The generated board of 500 nets, checked once for the whole test program.
inline Class_Document& generatedBoard()
{
    // A static in an inline function exists once in the program, so test sources that include this
    // header share one board, and a change a test makes to it stays for the next.
    static const BoardGenerator::Board board = [] {
        BoardGenerator::Board made = BoardGenerator().build();
        const bool ratsnest = Variables::VoirChevelu;
        // The ratsnest is switched off for the check alone, and the caller's value is put back.
        Variables::VoirChevelu = false;
        VerifDeFond(*made.document, true, true, true).Event_Run();
        Variables::VoirChevelu = ratsnest;
        return made;
    }();
    return *board.document;
}
