// The open command on a saved board of 1, 4 and 16 times the user's size,
// in the program's own windows: from the command until the program takes
// input again, the file read, its window shown and drawn and the
// connectivity check queued after the read run. Beside it, the open as the
// user gets it: the program started as a new process with the file, on a
// fresh heap, until it has handled its first input after drawing the board;
// also on the file of each state of the board, which opens with the
// ratsnest hidden, as it is not saved.

#include "BoardBenchSupport.h"

#include "app/App.h"
#include "app/OpenDocuments.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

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

// A data folder of its own with the preferences of a user who chose the
// language, as the program has it after its first start.
void makeDataFolder(QString from, const QString& to)
{
    if (from.endsWith(u'/'))
        from.chop(1);
    QDir().mkpath(to);
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        const QString target = to + source.mid(from.size());
        if (entries.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
    Files::writeAtomically(
        to + QStringLiteral("/ONDES 4 Prefs"), QByteArrayLiteral("ONDES 4 Prefs\r[EnvPrefs]\rLanguage : English : \r"));
}

// Seconds from the start of the program until it says it handled its first
// input; negative when it never does.
double openAsNewProcess(const QString& data, const QString& path)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ONDES_QUIT_AT_FIRST_INPUT"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString executable = QCoreApplication::applicationDirPath() + QStringLiteral("/Ondes");
    const auto start = std::chrono::steady_clock::now();
    program.start(executable, { QStringLiteral("--data-folder"), data, path });
    QByteArray output;
    while (!output.contains("first input handled") && program.waitForReadyRead(60000))
        output += program.readAllStandardOutput();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    program.waitForFinished(60000);
    return output.contains("first input handled") ? elapsed.count() : -1.0;
}

void measureOpen(benchmark::State& state, const BoardGenerator::Board& board)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    makeDataFolder(Files::dataFolder(), data);
    const QString path = folder.filePath(QStringLiteral("Board.OND"));
    Files::writeAtomically(path, board.document->fileBytes());
    for (auto _ : state) {
        const double seconds = openAsNewProcess(data + u'/', path);
        if (seconds < 0) {
            state.SkipWithError("the program did not report its first input");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_OpenAsNewProcess(benchmark::State& state)
{
    measureOpen(state, BoardBench::scaledBoard(state.range(0)));
}

void BM_OpenStateAsNewProcess(benchmark::State& state)
{
    measureOpen(state, BoardBench::scaledBoard(state.range(1), BoardBench::stateOf(state)));
}

} // namespace

BENCHMARK(BM_OpenInProgram)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenAsNewProcess)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    BoardBench::offscreen();
    QApplication application(argc, argv);
    App::installWindows();
    BoardBench::registerStates({ { "BM_OpenStateAsNewProcess", BM_OpenStateAsNewProcess } },
        BoardBench::UnfinishedStates, {}, BoardBench::manualMilliseconds);
    return BoardBench::runBenchmarks(argc, argv);
}
