// Save and load of a generated document of many small records.

#include "document/Class_Document.h"
#include "document/file/ObjectRecords.h"
#include "objects/ZeObjt_MonoPt.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <benchmark/benchmark.h>

namespace {

// A point record of 30 bytes or so, as a junction node's would be.
class BenchPoint : public ZeObjt_MonoPt {
public:
    // CalcMinMax() comes last, once Schema, X and Y hold their final values.
    BenchPoint(ObjectDocument* document, int32_t x, int32_t y)
        : ZeObjt_MonoPt(document)
    {
        Schema = true;
        X = x;
        Y = y;
        CalcMinMax();
    }
    BenchPoint(ByteReader& stream, ObjectDocument* document, int32_t version)
        : ZeObjt_MonoPt(stream, document, version)
    {
    }

protected:
    // The tag written first is the name under which fill() registers readPoint(). The four
    // integers after it take 16 bytes, and Event_NouveauParFichier() must read them back in this
    // same order.
    void Event_Enregistre(ByteWriter& stream) override
    {
        stream.writeString(QStringLiteral("B_Point"));
        for (int32_t value : { Couche_L, Couche_R, X, Y })
            stream.writeInt32(value);
    }
    void Event_NouveauParFichier(ByteReader& stream, int32_t) override
    {
        // Schema is not among the values written above, so it is set by hand here as the other
        // constructor does.
        Schema = true;
        Couche_L = stream.readInt32();
        Couche_R = stream.readInt32();
        X = stream.readInt32();
        Y = stream.readInt32();
    }
};

std::unique_ptr<ZeSuperObjet> readPoint(ByteReader& stream, Class_Document* document, int32_t version)
{
    return ZeSuperObjet::readRecord<BenchPoint>(stream, document, version);
}

void fill(Class_Document& doc, int64_t count)
{
    // Several benchmark runs call fill() in one process, so the record kind is added only when the
    // lookup finds none.
    if (ObjectRecords::find(QStringLiteral("B_Point")) == nullptr)
        ObjectRecords::add({ "B_Point", &readPoint, 0, true });
    // Point 1234 lands at (123400, 234). The largest run, 100000 records, reaches x = 9999900,
    // well inside int32_t.
    for (int64_t i = 0; i < count; ++i)
        doc.Objets.push_back(std::make_unique<BenchPoint>(&doc, int32_t(i * 100), int32_t(i % 1000)));
}

void BM_Save(benchmark::State& state)
{
    Class_Document doc;
    fill(doc, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.fileBytes());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Load(benchmark::State& state)
{
    Class_Document source;
    fill(source, state.range(0));
    const QByteArray bytes = source.fileBytes();
    for (auto _ : state) {
        // Each pass needs an empty document and a reader at the first byte. Both are built and
        // destroyed inside the timed loop, so their cost counts in the result.
        Class_Document doc;
        ByteReader stream(bytes);
        benchmark::DoNotOptimize(doc.Fichier_LireComplet(stream, true));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_Save)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
