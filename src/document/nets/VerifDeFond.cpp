/*
 * Walks the electrical lists of a document and has each entry that needs a net checked, the
 * schematic before the board. Run only queues a copy of the request; Event_Run does the work when
 * the event loop reaches it, clearing the counters first on a reset. Both passes share one
 * progress scale and the document's net tables, and the palettes and ratsnest are refreshed once
 * they are done.
 */
#include "document/nets/VerifDeFond.h"

#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/nets/NetTables.h"
#include "objects/ZeSuperObjet.h"
#include "platform/BusyCursor.h"
#include "platform/PrefetchAhead.h"
#include "ports/DocumentPalettes.h"
#include "ports/VerifProgression.h"

#include <QTimer>

VerifDeFond::VerifDeFond(Class_Document& document, bool reset, bool schema, bool onBoard)
    : MyDocument(&document)
    , documentAlive(document.aliveToken)
    , RAZ_Table(reset)
    , VSchema(schema)
    , VRoutage(onBoard)
{
}

void VerifDeFond::Run()
{
    // The lambda holds its own copy, so the caller's object may go out of scope before the call;
    // the weak token is tested before MyDocument is dereferenced.
    QTimer::singleShot(0, [check = *this]() mutable {
        if (!check.documentAlive.expired())
            check.Event_Run();
    });
}

void VerifDeFond::Event_Run()
{
    Class_Document& document = *MyDocument;
    document.TotalVerif = true;
    if (RAZ_Table)
        resetCounters();
    const auto lastIndex = [](const auto& list) { return static_cast<int32_t>(list.size()) - 1; };
    VerifProgression* window = VerifProgression::current();
    const bool progress
        = window != nullptr && lastIndex(document.Electric_List_Objet_Schema) > DernierIndexSansProgression;
    // With 201 schematic and 101 board entries the divisor is 200 + 100 = 300: the schematic pass
    // ends at 66, which becomes the board's base, and the board pass ends at 99.
    double divisor = 0;
    if (VSchema)
        divisor += lastIndex(document.Electric_List_Objet_Schema);
    if (VRoutage)
        divisor += lastIndex(document.Electric_List_Objet_Routage);
    if (progress)
        window->Montrer();
    int32_t lastValue = 0;
    // The document keeps the tables of the check for the edits that follow.
    const bool tables = document.netTablesInUse == nullptr;
    // Tables already in use belong to an outer run, which also ends them.
    if (tables)
        document.freshNetTables(VSchema && VRoutage, RAZ_Table);
    if (VSchema)
        pass(View::Schematic, progress, divisor, 0, lastValue);
    const double base = VSchema ? lastValue : 0;
    if (VRoutage)
        pass(View::Board, progress, divisor, base, lastValue);
    if (tables)
        document.endNetTablesRun();
    document.TotalVerif = false;
    DocumentPalettes::refreshNets();
    document.Electric_Chevelu(Variables::VoirChevelu);
    if (progress)
        window->Fermer();
}

void VerifDeFond::resetCounters()
{
    Class_Document& document = *MyDocument;
    document.Electric_List_Bus.clear();
    document.Electric_Groupes_Pistes = QList<int32_t>();
    document.Electric_Potentiels = QList<ObjetPotentiel>();
    document.Electric_ExtractionDesObjets(true);
}

// The last index is read once; the bound is checked again at every step all
// the same.
void VerifDeFond::pass(View side, bool progress, double divisor, double base, int32_t& lastValue)
{
    Class_Document& document = *MyDocument;
    auto& list = side == View::Schematic ? document.Electric_List_Objet_Schema : document.Electric_List_Objet_Routage;
    const int32_t last = static_cast<int32_t>(list.size()) - 1;
    // Entries appended during the pass lie beyond last and are not visited; the size test covers a
    // list that shrinks.
    for (int32_t i = 0; i <= last && static_cast<size_t>(i) < list.size(); ++i) {
        NetTables::prefetchEntry(list, static_cast<size_t>(i) + PrefetchAhead::Distance);
        BusyCursor::poll();
        ZeSuperObjet& entry = *list[static_cast<size_t>(i)];
        // Without a reset, an entry whose Potentiel_L is already set when the loop reaches it is
        // skipped, on the board side too.
        if (RAZ_Table || entry.Potentiel_L == 0) {
            if (side == View::Schematic)
                document.Electric_Verif_ObjetL(entry);
            else
                document.Electric_Verif_ObjetR(entry);
        }
        if (progress && divisor > 0) {
            lastValue = static_cast<int32_t>(i * 100.0 / divisor + base);
            VerifProgression::current()->Valeur(lastValue);
        }
    }
}
