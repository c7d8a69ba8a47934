// Edits that add many objects to a checked board, at 1, 4 and 16 times the
// user's size, and the Undo of each: duplicate 1,000 tracks, paste 1,000
// objects of every kind, and ungroup a group of 1,000 tracks. Each should
// cost what it adds, whatever the size of the board.

#include "BoardBenchSupport.h"

#include "board/ZeRoutageCourbe.h"
#include "document/VerifDeFond.h"
#include "objects/ZeEnsemble.h"

namespace {

constexpr size_t Count = 1000;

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
        clone->Translater(1000, 0, true);
        clone->Translater(1000, 0, false);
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

void BM_DuplicateTracks(benchmark::State& state)
{
    Class_Document& doc = checkedBoard(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        select(doc, copperTracks(doc));
        keepTables(doc);
        state.ResumeTiming();
        doc.Selection_Dupliquer();
        state.PauseTiming();
        doc.Annuler();
        state.ResumeTiming();
    }
}

void BM_UndoDuplicate(benchmark::State& state)
{
    Class_Document& doc = checkedBoard(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        select(doc, copperTracks(doc));
        keepTables(doc);
        doc.Selection_Dupliquer();
        state.ResumeTiming();
        doc.Annuler();
    }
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

void BM_PasteObjects(benchmark::State& state)
{
    Class_Document& doc = checkedBoard(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<ZeSuperObjet>> clones = clipboard(mixedObjects(doc));
        keepTables(doc);
        state.ResumeTiming();
        doc.Annuler_Sauver();
        doc.Objets_Ajouter(std::move(clones));
        state.PauseTiming();
        doc.Annuler();
        state.ResumeTiming();
    }
}

void BM_UndoPaste(benchmark::State& state)
{
    Class_Document& doc = checkedBoard(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        keepTables(doc);
        doc.Annuler_Sauver();
        doc.Objets_Ajouter(clipboard(mixedObjects(doc)));
        state.ResumeTiming();
        doc.Annuler();
    }
}

// The copper tracks made one group; the selection is that group.
void groupTracks(Class_Document& doc)
{
    select(doc, copperTracks(doc));
    doc.Selection_Assembler();
}

ZeSuperObjet* lastGroup(Class_Document& doc)
{
    for (size_t i = doc.Objets.size(); i-- > 0;)
        if (dynamic_cast<ZeEnsemble*>(doc.Objets[i].get()) != nullptr)
            return doc.Objets[i].get();
    return nullptr;
}

void BM_UngroupGroup(benchmark::State& state)
{
    Class_Document& doc = checkedBoard(state.range(0));
    groupTracks(doc);
    for (auto _ : state) {
        state.PauseTiming();
        select(doc, { lastGroup(doc) });
        keepTables(doc);
        state.ResumeTiming();
        doc.Selection_Dissocier();
        state.PauseTiming();
        doc.Annuler();
        state.ResumeTiming();
    }
    doc.Annuler_Sauver();
    select(doc, { lastGroup(doc) });
    doc.Selection_Dissocier();
}

void BM_UndoUngroup(benchmark::State& state)
{
    Class_Document& doc = checkedBoard(state.range(0));
    groupTracks(doc);
    for (auto _ : state) {
        state.PauseTiming();
        select(doc, { lastGroup(doc) });
        keepTables(doc);
        doc.Selection_Dissocier();
        state.ResumeTiming();
        doc.Annuler();
    }
    select(doc, { lastGroup(doc) });
    doc.Selection_Dissocier();
}

} // namespace

BENCHMARK(BM_DuplicateTracks)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDuplicate)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteObjects)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoPaste)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UngroupGroup)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoUngroup)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);

ONDES_BOARD_BENCHMARK_MAIN();
