// Connectivity of a synthetic grid board: 2,000 pads in nets of four, each
// pad with its link, 8,000 two-point track segments, and one schematic wire
// per net through its four links (500 nets). Every net is routed but for one
// gap, so each keeps one ratsnest line.

#include "BoardBenchSupport.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeLien.h"
#include "schematic/ZeLogiqueCourbe.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Pas = 2540;
constexpr int32_t Colonnes = 40;
constexpr int32_t Nets = 500;
constexpr int32_t SegmentsParIntervalle = 8;
constexpr int32_t CopperLayerNo = 2;

void segment(Class_Document& doc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->X = { x1, x2 };
    track->Y = { y1, y2 };
    track->Epaisseur = { 300, 300 };
    track->CalcMinMax();
    doc.Objets.push_back(std::move(track));
}

// Net n holds the pads 4n to 4n + 3 of one row; gaps 0 and 1 are routed for
// even nets, 0 and 2 for odd ones.
void fill(Class_Document& doc)
{
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    for (int32_t net = 0; net < Nets; ++net) {
        const int32_t row = net / (Colonnes / 4);
        const int32_t y = row * Pas;
        const int32_t x0 = (net % (Colonnes / 4)) * 4 * Pas;
        auto wire = std::make_unique<ZeLogiqueCourbe>(x0, y, ZeLogiqueCourbe::StyleFil, &doc);
        wire->X = { x0, x0 + 3 * Pas };
        wire->Y = { y, y };
        wire->CalcMinMax();
        doc.Objets.push_back(std::move(wire));
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t x = x0 + k * Pas;
            doc.Objets.push_back(std::make_unique<ZeRoutagePastille>(x, y, &doc));
            doc.Objets.push_back(std::make_unique<ZeLien>(x, y, x, y, &doc));
        }
        for (int32_t gap = 0; gap < 3; ++gap) {
            if (gap == (net % 2 == 0 ? 2 : 1))
                continue;
            const int32_t start = x0 + gap * Pas;
            const int32_t step = Pas / SegmentsParIntervalle;
            for (int32_t s = 0; s < SegmentsParIntervalle; ++s)
                segment(doc, start + s * step, y, start + (s + 1) * step, y);
        }
    }
}

// One track along each row and one down the first column join everything
// into one copper group: the worst case of groups that grow object by object.
void joinRows(Class_Document& doc)
{
    const int32_t rows = Nets / (Colonnes / 4);
    for (int32_t row = 0; row < rows; ++row)
        segment(doc, 0, row * Pas, (Colonnes - 1) * Pas, row * Pas);
    segment(doc, 0, 0, 0, (rows - 1) * Pas);
}

struct BenchBoard {
    explicit BenchBoard(bool joined = false)
    {
        Variables::PastilleLargeur = Variables::PastilleHauteur = 1600;
        fill(doc);
        if (joined)
            joinRows(doc);
        VerifDeFond(doc, true, true, true).Event_Run();
    }
    Class_Document doc;
};

void BM_VerificationComplete(benchmark::State& state)
{
    BenchBoard board;
    for (auto _ : state)
        VerifDeFond(board.doc, true, true, true).Event_Run();
    state.counters["objets"] = static_cast<double>(board.doc.Objets.size());
    state.counters["nets"] = static_cast<double>(board.doc.Electric_Potentiels.size());
}

void BM_VerificationUnGroupe(benchmark::State& state)
{
    BenchBoard board(true);
    for (auto _ : state)
        VerifDeFond(board.doc, true, true, true).Event_Run();
    state.counters["groupes"] = static_cast<double>(board.doc.Electric_Groupes_Pistes.size());
}

void BM_Chevelu(benchmark::State& state)
{
    BenchBoard board;
    int64_t lines = 0;
    for (auto _ : state) {
        BoardBench::showRatsnest(board.doc);
        lines = BoardBench::ratsnestLinesShown(board.doc);
    }
    state.counters["lignes"] = static_cast<double>(lines);
    Variables::VoirChevelu = false;
}

// A track from one pad to the middle of the next gap, added with its check
// and taken away again: the groups and nets come back as they were.
void BM_AjoutPiste(benchmark::State& state)
{
    BenchBoard board;
    Class_Document& doc = board.doc;
    int32_t net = 0;
    for (auto _ : state) {
        const int32_t x = (net % (Colonnes / 4)) * 4 * Pas;
        const int32_t y = (net / (Colonnes / 4)) * Pas;
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        track->X = { x, x + Pas / 3 };
        track->Y = { y, y + Pas / 3 };
        track->Epaisseur = { 300, 300 };
        track->CalcMinMax();
        doc.Objet_Ajouter(std::move(track), true);
        state.PauseTiming();
        doc.Objets.pop_back();
        doc.Electric_List_Objet_Routage.pop_back();
        net = (net + 1) % Nets;
        state.ResumeTiming();
    }
}

// One track selected and its nets and groups recomputed, as after a move.
void BM_SelectionPiste(benchmark::State& state)
{
    BenchBoard board;
    Class_Document& doc = board.doc;
    ZeSuperObjet* track = doc.Objets.back().get();
    track->Selectionner();
    doc.ObjetsSelectionnes.push_back(track);
    for (auto _ : state) {
        doc.Electric_Potentiel_Selection_L();
        doc.Electric_Potentiel_Selection_R();
    }
}

} // namespace

BENCHMARK(BM_VerificationComplete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerificationUnGroupe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chevelu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjoutPiste)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionPiste)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
