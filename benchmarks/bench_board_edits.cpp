// Edits that add many objects to a checked board, at 1, 4 and 16 times the
// user's size, and the Undo of each: duplicate 1,000 tracks, paste 1,000
// objects of every kind, and ungroup a group of 1,000 tracks. Each should
// cost what it adds, whatever the size of the board.

#include "BoardBenchSupport.h"

#include "board/ZeRoutageCourbe.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"

#include <chrono>

namespace {

constexpr size_t Count = 1000;
// Each scale, timed by the run itself (see timeCall).
void editRuns(benchmark::internal::Benchmark* benchmark)
{
    BoardBench::scales(benchmark);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

// An Undo takes a fraction of the check that readies each run: runs enough
// for a steady figure, not the count the timed part alone would ask for; one
// in the test script's small run.
void undoRuns(benchmark::internal::Benchmark* benchmark)
{
    editRuns(benchmark);
    benchmark->Iterations(qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0 ? 1 : 300);
}

// A checked board of each scale, kept while one scale runs. The edits are
// undone after each run, so every run starts from the same objects.
Class_Document& checkedBoard(int64_t scale)
{
    static int64_t builtScale = 0;
    static BoardGenerator::Board board;
    if (builtScale != scale) {
        board = {};
        board = BoardBench::scaledBoard(scale);
        Variables::VoirChevelu = false;
        VerifDeFond(*board.document, true, true, true).Event_Run();
        builtScale = scale;
    }
    return *board.document;
}

// The first tracks of the copper layer, those of the first nets, which lie
// together as a selected area's do: the same edit at every scale.
std::vector<ZeSuperObjet*> copperTracks(Class_Document& doc)
{
    std::vector<ZeSuperObjet*> tracks;
    for (size_t i = 0; i < doc.Objets.size() && tracks.size() < Count; ++i)
        if (typeid(*doc.Objets[i]) == typeid(ZeRoutageCourbe) && doc.Objets[i]->Couche_R == 2)
            tracks.push_back(doc.Objets[i].get());
    return tracks;
}

void select(Class_Document& doc, const std::vector<ZeSuperObjet*>& objects)
{
    doc.Selection_Desselectionner();
    for (ZeSuperObjet* object : objects)
        doc.Selectionner_InvEtat(object);
}

// The selection as the clipboard holds it: clones moved one millimetre right
// in both views, where a paste at the pointer puts them.
std::vector<std::unique_ptr<ZeSuperObjet>> clipboard(const std::vector<ZeSuperObjet*>& objects)
{
    std::vector<std::unique_ptr<ZeSuperObjet>> clones;
    for (const ZeSuperObjet* object : objects) {
        std::unique_ptr<ZeSuperObjet> clone = object->Cloner();
        if (clone == nullptr)
            continue;
        clone->Translater(1000, 0, View::Schematic);
        clone->Translater(1000, 0, View::Board);
        clone->CalcMinMax();
        clones.push_back(std::move(clone));
    }
    return clones;
}

// The tables the document keeps between edits, as a whole check leaves
// them: an Undo drops them, and the first edit after it builds them again.
void keepTables(Class_Document& doc)
{
    VerifDeFond(doc, false, true, true).Event_Run();
}

// The edit right after a whole check, right after the Undo of the same edit
// (as the user repeats an edit), or its Undo.
enum class Timed { Edit, EditAfterUndo, Undo };

// The wall time of one call alone: pausing the benchmark's own timer costs
// more than a short Undo, and grows with the board.
template <class Call> void timeCall(benchmark::State& state, Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Readies the edit, then times the edit or its Undo, which brings the board
// back for the next run.
template <class Prepare, class Edit>
void measure(benchmark::State& state, Class_Document& doc, Timed timed, Prepare prepare, Edit edit)
{
    if (timed == Timed::EditAfterUndo) {
        prepare();
        edit();
        doc.Annuler();
    }
    for (auto _ : state) {
        prepare();
        if (timed != Timed::EditAfterUndo)
            keepTables(doc);
        if (timed != Timed::Undo) {
            timeCall(state, edit);
            doc.Annuler();
        } else {
            edit();
            timeCall(state, [&doc] { doc.Annuler(); });
        }
    }
}

void BM_DuplicateTracks(benchmark::State& state, Timed timed)
{
    Class_Document& doc = checkedBoard(state.range(0));
    measure(
        state, doc, timed, [&doc] { select(doc, copperTracks(doc)); }, [&doc] { doc.Selection_Dupliquer(); });
}

// Components, tracks, texts and shapes of both views, every n-th object of
// the document, as a copy of a spread selection gives them.
std::vector<ZeSuperObjet*> mixedObjects(Class_Document& doc)
{
    std::vector<ZeSuperObjet*> chosen;
    const size_t step = std::max<size_t>(1, doc.Objets.size() / Count);
    for (size_t i = 0; i < doc.Objets.size() && chosen.size() < Count; i += step)
        chosen.push_back(doc.Objets[i].get());
    return chosen;
}

// The tool's hand-over of the pasted objects once placed.
void BM_PasteObjects(benchmark::State& state, Timed timed)
{
    Class_Document& doc = checkedBoard(state.range(0));
    std::vector<std::unique_ptr<ZeSuperObjet>> clones;
    measure(
        state, doc, timed, [&] { clones = clipboard(mixedObjects(doc)); },
        [&] {
            doc.Annuler_Sauver();
            doc.Objets_Ajouter(std::move(clones));
        });
}

ZeSuperObjet* lastGroup(Class_Document& doc)
{
    for (size_t i = doc.Objets.size(); i-- > 0;)
        if (dynamic_cast<ZeEnsemble*>(doc.Objets[i].get()) != nullptr)
            return doc.Objets[i].get();
    return nullptr;
}

// The copper tracks made one group for the runs, dissolved after them.
void BM_UngroupGroup(benchmark::State& state, Timed timed)
{
    Class_Document& doc = checkedBoard(state.range(0));
    select(doc, copperTracks(doc));
    doc.Selection_Assembler();
    measure(
        state, doc, timed, [&doc] { select(doc, { lastGroup(doc) }); }, [&doc] { doc.Selection_Dissocier(); });
    select(doc, { lastGroup(doc) });
    doc.Selection_Dissocier();
}

} // namespace

// Each edit, then its Undo.
BENCHMARK_CAPTURE(BM_DuplicateTracks, edit, Timed::Edit)->Apply(editRuns);
BENCHMARK_CAPTURE(BM_DuplicateTracks, undo, Timed::Undo)->Apply(undoRuns);
BENCHMARK_CAPTURE(BM_DuplicateTracks, edit_after_undo, Timed::EditAfterUndo)->Apply(editRuns);
BENCHMARK_CAPTURE(BM_PasteObjects, edit, Timed::Edit)->Apply(editRuns);
BENCHMARK_CAPTURE(BM_PasteObjects, undo, Timed::Undo)->Apply(undoRuns);
BENCHMARK_CAPTURE(BM_UngroupGroup, edit, Timed::Edit)->Apply(editRuns);
BENCHMARK_CAPTURE(BM_UngroupGroup, undo, Timed::Undo)->Apply(undoRuns);

ONDES_BOARD_BENCHMARK_MAIN();
