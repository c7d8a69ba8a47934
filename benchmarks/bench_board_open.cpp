// The open command on a saved board of 1, 4 and 16 times the user's size,
// in the program's own windows: from the command until the program takes
// input again, the file read, its window shown and drawn and the
// connectivity check queued after the read run.

#include "BoardBenchSupport.h"

#include "app/App.h"
#include "app/OpenDocuments.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

void BM_OpenInProgram(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Board.OND"));
    Files::writeAtomically(path, BoardBench::scaledBoard(state.range(0)).document->fileBytes());
    Variables::VoirChevelu = false;
    for (auto _ : state) {
        App::OuvrirDocument(path, nullptr, true);
        // The queued check, then the window's paint events: the loop is then idle.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        Class_Document* document = OpenDocuments::current();
        if (document == nullptr || document->Electric_Potentiels.empty())
            state.SkipWithError("the board was not opened and checked");
        App::KillDocument(OpenDocuments::indexOf(document));
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_OpenInProgram)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    BoardBench::offscreen();
    QApplication application(argc, argv);
    App::installWindows();
    return BoardBench::runBenchmarks(argc, argv);
}
