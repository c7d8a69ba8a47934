// The nets palette's list rebuilt from the nets of the checked board, as the
// end of a user action that changed nets and every document activation
// rebuild it, and the duplicate of the whole board with the palette open.

#include "BoardBenchSupport.h"

#include "document/Documents.h"
#include "document/nets/VerifDeFond.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PalettePotentiels.h"
#include "ports/DocumentPalettes.h"
#include "window/Window_Document.h"

#include <QApplication>
#include <QListView>

namespace {

// The checked board, current, with the tool palette and the nets palette open.
struct OpenPalette {
    OpenPalette(BoardGenerator::Board made, bool filter)
        : board(std::move(made))
    {
        Variables::VoirChevelu = false;
        Variables::Filtrer_NomPotentiel = filter;
        Variables::Voir_Fen_Potentiel = true;
        VerifDeFond(*board.document, true, true, true).Event_Run();
        Variables::CurrentDocument = board.document.get();
        tools = Palette::instance();
        palette = PalettePotentiels::instance();
    }
    ~OpenPalette()
    {
        delete palette;
        delete tools;
        Variables::CurrentDocument = nullptr;
    }

    BoardGenerator::Board board;
    Palette* tools = nullptr;
    PalettePotentiels* palette = nullptr;
};

void BM_NetsPaletteList(benchmark::State& state, bool filter)
{
    OpenPalette fixture(BoardBench::scaledBoard(state.range(0)), filter);
    fixture.palette->show();
    // The rebuild as the user sees it: the rows laid out and those in view drawn.
    for (auto _ : state) {
        fixture.palette->GenererLIste();
        fixture.palette->ListeP->doItemsLayout();
        fixture.palette->ListeP->viewport()->repaint();
    }
    state.counters["rows"] = fixture.palette->ListeModel->rowCount();
}

// Select all the document then Duplicate, in the board's window, as one user
// action: every net changes, the list is rebuilt once. The Undo readies the
// next run.
void BM_DuplicateEverythingWithPaletteOpen(benchmark::State& state, bool filter)
{
    OpenPalette fixture(BoardBench::usersBoard(), filter);
    Window_Document window(*fixture.board.document);
    fixture.board.document->MyWindow = &window;
    window.Event_Resized(0, 0, 1920, 1080);
    window.Zoom_Total(true);
    window.Zoom_Total(false);
    for (auto _ : state) {
        {
            const DocumentPalettes::UserAction action;
            window._AbsolumentToutSelectionner_Action();
        }
        {
            const DocumentPalettes::UserAction action;
            window._EditerDupliquer_Action();
        }
        state.PauseTiming();
        {
            const DocumentPalettes::UserAction action;
            fixture.board.document->Annuler();
            window._EditionDeselectionner_Action();
        }
        state.ResumeTiming();
    }
    state.counters["nets"] = static_cast<double>(fixture.board.document->Electric_Potentiels.size());
    state.counters["rows"] = fixture.palette->ListeModel->rowCount();
    fixture.board.document->MyWindow = nullptr;
}

} // namespace

BENCHMARK_CAPTURE(BM_NetsPaletteList, unfiltered, false)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NetsPaletteList, filtered, true)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DuplicateEverythingWithPaletteOpen, unfiltered, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DuplicateEverythingWithPaletteOpen, filtered, true)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return BoardBench::run<QApplication>(argc, argv);
}
