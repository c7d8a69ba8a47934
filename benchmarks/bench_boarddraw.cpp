// Redraw of the board view of a synthetic 2,000-object board: the whole
// board in view, and a quarter of it zoomed in (most objects culled).

#include "board/Polices.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/drawing/CanvasLayers.h"
#include "objects/ZeEnsemble.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int32_t Largeur = 1000; // canvas, pixels
constexpr int32_t Hauteur = 800;
// Smaller than the view at zoom 100, which spans 127,000 by 101,600 µm, so the whole board fits in
// it.
constexpr int32_t BoardWidth = 120000; // µm
constexpr int32_t BoardHeight = 95000;

// Two strokes a glyph, for the characters the texts use.
void defineGlyphs()
{
    // The letters and digits that the names in fill are made of; a new character in those names
    // needs a glyph here too.
    const QString characters = QStringLiteral("RCUDQ0123456789");
    for (const QChar c : characters) {
        auto glyph = std::make_unique<ZeEnsemble>(nullptr);
        auto zigzag = std::make_unique<ZeRoutageCourbe>(nullptr);
        // X, Y and Epaisseur run in parallel, one entry per point: four points make three joined
        // segments.
        zigzag->X = { -1500, -1500, 1500, 1500 };
        zigzag->Y = { 3000, -4000, 3000, -4000 };
        zigzag->Epaisseur = { 1, 1, 1, 1 };
        auto bar = std::make_unique<ZeRoutageCourbe>(nullptr);
        bar->X = { -1500, 1500 };
        bar->Y = { 0, 0 };
        bar->Epaisseur = { 1, 1 };
        glyph->SousObjets.push_back(std::move(zigzag));
        glyph->SousObjets.push_back(std::move(bar));
        glyph->CalcMinMax();
        Polices::define(c.unicode(), std::move(glyph));
    }
}

// 800 pads, 800 tracks of 2 to 5 segments, 100 polygons, 100 circles and
// 200 texts, spread over the board.
void fill(Class_Document& doc)
{
    // The fixed seed gives the same sequence on every run, so timings compare like with like;
    // coord yields 0 to size - 1.
    std::mt19937 random(12345);
    auto coord = [&](int32_t size) { return static_cast<int32_t>(random() % static_cast<uint32_t>(size)); };
    Variables::PastilleLargeur = 1600;
    Variables::PastilleHauteur = 1600;
    Variables::PastilleTrou = 800;
    for (int i = 0; i < 800; ++i) {
        auto pad = std::make_unique<ZeRoutagePastille>(coord(BoardWidth), coord(BoardHeight), &doc);
        pad->Largeur += 800 * (i % 2); // every other pad oblong
        pad->CalcMinMax();
        doc.Objets.push_back(std::move(pad));
    }
    for (int i = 0; i < 800; ++i) {
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        track->Couche_R = 2 + i % 2;
        int32_t x = coord(BoardWidth);
        int32_t y = coord(BoardHeight);
        // 3 to 6 points, so 2 to 5 segments: 200 tracks of each length, 2,800 segments in all.
        const int points = 3 + i % 4;
        // x moves after even points and y after odd ones, by -5000 to 4999 µm, so segments
        // alternate between horizontal and vertical. Nothing clamps them: a track that starts near
        // an edge may leave the board.
        for (int k = 0; k < points; ++k) {
            track->X.push_back(x);
            track->Y.push_back(y);
            // Tied to the same i % 4 as the point count: 3-point tracks are 300 wide, 6-point
            // tracks 600.
            track->Epaisseur.push_back(300 + 100 * (i % 4));
            (k % 2 == 0 ? x : y) += coord(10000) - 5000;
        }
        track->CalcMinMax();
        track->SetGoodColor();
        doc.Objets.push_back(std::move(track));
    }
    for (int i = 0; i < 100; ++i) {
        const int32_t x = coord(BoardWidth);
        const int32_t y = coord(BoardHeight);
        // The second pair of coordinates lies 2000 to 9999 µm past the first, so the two never
        // coincide.
        auto polygon = std::make_unique<ZeRoutagePolygone>(x, y, x + 2000 + coord(8000), y + 2000 + coord(8000), &doc);
        // Layers cycle by three and filling by two, so over six polygons each of the layers 1 to 3
        // gets a filled and an unfilled one.
        polygon->Couche_R = 1 + i % 3;
        polygon->Plein = i % 2 == 0;
        polygon->Epaisseur = polygon->Plein ? -1 : 200;
        polygon->SetGoodColor();
        doc.Objets.push_back(std::move(polygon));
    }
    for (int i = 0; i < 100; ++i) {
        const int32_t x = coord(BoardWidth);
        const int32_t y = coord(BoardHeight);
        auto circle = std::make_unique<ZeRoutageRond>(x, y, x + 1000 + coord(5000), y + 1000 + coord(5000), &doc);
        circle->Couche_R = 1;
        doc.Objets.push_back(std::move(circle));
    }
    doc.RoutageCoucheDeTravail = 1;
    Variables::Texte_Hauteur = 1500;
    Variables::Texte_Largeur = 1000;
    Variables::Texte_EpaisseurT = 150;
    for (int i = 0; i < 200; ++i) {
        // Gives R0, C1, U2, D3, Q4, R5 and so on to Q199: two to four characters each, 690 in all.
        const QString name = QStringLiteral("RCUDQ").at(i % 5) + QString::number(i);
        doc.Objets.push_back(std::make_unique<ZeRoutageNewTexte>(name, coord(BoardWidth), coord(BoardHeight), &doc));
    }
}

// Builds the board once, outside the timed loop, then times full redraws at the given zoom. The
// glyphs are shared state: defined before the texts are created and cleared at the end, so each
// call starts from its own set.
void redraw(benchmark::State& state, int32_t zoom)
{
    defineGlyphs();
    Class_Document doc;
    fill(doc);
    CanvasLayers canvas(View::Board, Largeur, Hauteur);
    canvas.View.Zoom = zoom;
    // A pixel covers 12700 / zoom µm: 127 at zoom 100, 31.75 at zoom 400, where the view spans
    // 31,750 by 25,400 µm.
    canvas.View.WinXMax = static_cast<int32_t>(int64_t { Largeur } * 12700 / zoom);
    canvas.View.WinYMax = static_cast<int32_t>(int64_t { Hauteur } * 12700 / zoom);
    for (auto _ : state) {
        doc.Dessiner_Objets(canvas);
        benchmark::DoNotOptimize(canvas.Graph_Doc.constBits());
    }
    // Counts all 2,000 objects per redraw, culled ones included, so the zoomed rate is not a rate
    // of objects painted.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(doc.Objets.size()));
    // How much of the view the board covers, to see that it was drawn.
    int64_t painted = 0;
    // Runs after the timed loop, so reading 800,000 pixels one by one does not enter the result.
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            painted += qAlpha(canvas.Graph_Doc.pixel(x, y)) != 0 ? 1 : 0;
    state.counters["painted"] = static_cast<double>(painted);
    Polices::clearAll();
}

void BM_BoardRedrawWhole(benchmark::State& state)
{
    redraw(state, 100);
}

// Four times the zoom shows about a quarter of the board's width and of its height.
void BM_BoardRedrawZoomed(benchmark::State& state)
{
    redraw(state, 400);
}

} // namespace

BENCHMARK(BM_BoardRedrawWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardRedrawZoomed)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
