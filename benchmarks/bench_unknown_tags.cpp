// The open command on a file whose sections are preceded by millions of
// one-letter tags the reader does not know (as a foreign writer or a damaged
// file may hold): 4 million tags (8 MB) at 1x, and 4 and 16 times as many
// (16x with ONDES_BENCH_16X=1). Passing over them should cost the time of
// reading the bytes and memory that does not grow with their number: the
// counters give the peak resident memory above the file's own size, per tag.

#include "BoardBenchSupport.h"

#include "app/App.h"
#include "app/OpenDocuments.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// The peak resident memory starts again from the resident memory now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QByteArray fileWithUnknownTags(int64_t tags)
{
    const QByteArray written = Class_Document().fileBytes();
    const qsizetype sections = written.indexOf("\x07"
                                               "Couches");
    QByteArray bytes = written.left(sections);
    bytes.reserve(written.size() + 2 * tags);
    for (int64_t i = 0; i < tags; ++i)
        bytes.append("\x01Z", 2);
    return bytes + written.mid(sections);
}

void BM_OpenFileOfUnknownTags(benchmark::State& state)
{
    const int64_t tags = state.range(0) * (qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0 ? 1 << 16 : 1 << 22);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tags.OND"));
    const QByteArray bytes = fileWithUnknownTags(tags);
    Files::writeAtomically(path, bytes);
    double extraPerTag = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        const int64_t before = BoardBench::residentKilobytes();
        state.ResumeTiming();
        App::OuvrirDocument(path, nullptr, false);
        state.PauseTiming();
        const int64_t extra = (BoardBench::statusKilobytes("VmHWM:") - before) * 1024 - bytes.size();
        extraPerTag = std::max(extraPerTag, double(extra) / double(tags));
        Class_Document* document = OpenDocuments::current();
        if (document == nullptr || !document->Objets.empty() || document->Couches.size() != 5)
            state.SkipWithError("the file was not opened");
        App::KillDocument(OpenDocuments::indexOf(document));
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["tags"] = double(tags);
    state.counters["peak_bytes_per_tag"] = extraPerTag;
}

} // namespace

BENCHMARK(BM_OpenFileOfUnknownTags)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    BoardBench::offscreen();
    QApplication application(argc, argv);
    App::installWindows();
    return BoardBench::runBenchmarks(argc, argv);
}
