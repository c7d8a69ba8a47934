#pragma once

// The Gerber export of every layer to memory, for the benchmarks that
// measure it or run it before what they measure.

#include "document/Class_Document.h"
#include "output/ExportGerber.h"
#include "output/ExportGerberControls.h"
#include "output/ExportGerberDestination.h"

#include <benchmark/benchmark.h>

namespace GerberBench {

// Every layer, to the clipboard or layer by layer to files.
class AllLayers : public ExportGerberControls {
public:
    explicit AllLayers(int32_t destination = PressePapiers)
        : destination(destination)
    {
    }
    bool CaseRoutage() const override { return true; }
    int32_t ModeCouches() const override { return ToutesCouches; }
    bool BoutonDestination(int32_t index) const override { return index == destination; }

    int32_t destination;
};

// The clipboard's text is all that a run to memory gives; each file's dialog
// is cancelled, so a layer's text is built and nothing is written.
class InMemory : public ExportGerberDestination {
public:
    QString ChoisirFichier(const QString&) override { return QString(); }
    void PressePapiers(const QString& text) override { this->text = text; }

    QString text;
};

inline void exportEveryLayer(
    benchmark::State& state, Class_Document& document, int32_t to = ExportGerberControls::PressePapiers)
{
    const AllLayers controls(to);
    InMemory destination;
    for (auto _ : state) {
        ExportGerber(controls, destination).Executer(&document);
        benchmark::DoNotOptimize(destination.text.constData());
    }
    if (!destination.text.isEmpty())
        state.counters["characters"] = static_cast<double>(destination.text.size());
}

// One export of every layer, layer by layer as for files.
inline void exportOnce(Class_Document& document)
{
    const AllLayers controls(ExportGerberControls::Document);
    InMemory destination;
    ExportGerber(controls, destination).Executer(&document);
}

} // namespace GerberBench
