// The nets palette's list rebuilt from the nets of the checked board, as the
// end of every connectivity check and every document activation rebuild it.

#include "BoardBenchSupport.h"

#include "document/Documents.h"
#include "document/nets/VerifDeFond.h"
#include "palettes/PalettePotentiels.h"

#include <QApplication>
#include <QListWidget>

namespace {

void BM_NetsPaletteList(benchmark::State& state)
{
    BoardGenerator::Board board = BoardBench::usersBoard();
    Variables::VoirChevelu = false;
    VerifDeFond(*board.document, true, true, true).Event_Run();
    Variables::CurrentDocument = board.document.get();
    PalettePotentiels* palette = PalettePotentiels::instance();
    for (auto _ : state)
        palette->GenererLIste();
    state.counters["rows"] = palette->ListeP->count();
    delete palette;
    Variables::CurrentDocument = nullptr;
}

} // namespace

BENCHMARK(BM_NetsPaletteList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return BoardBench::run<QApplication>(argc, argv);
}
