// The Gerber export of every layer of a user-sized board, to memory.

#include "BoardBenchSupport.h"

#include "output/ExportGerber.h"
#include "output/ExportGerberControles.h"
#include "output/ExportGerberDestination.h"

namespace {

class AllLayers : public ExportGerberControles {
public:
    bool CaseRoutage() const override { return true; }
    int32_t ModeCouches() const override { return ToutesCouches; }
    bool BoutonDestination(int32_t index) const override { return index == PressePapiers; }
};

// The clipboard's text is all that a run to memory gives.
class InMemory : public ExportGerberDestination {
public:
    QString ChoisirFichier(const QString&) override { return QString(); }
    void PressePapiers(const QString& text) override { this->text = text; }

    QString text;
};

void BM_GerberAllLayers(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::usersBoard();
    const AllLayers controles;
    InMemory destination;
    for (auto _ : state) {
        ExportGerber(controles, destination).Executer(board.document.get());
        benchmark::DoNotOptimize(destination.text.constData());
    }
    state.counters["characters"] = static_cast<double>(destination.text.size());
}

} // namespace

BENCHMARK(BM_GerberAllLayers)->Unit(benchmark::kMillisecond);

ONDES_BOARD_BENCHMARK_MAIN();
