// The board view's redraw visits only the objects its drawing index puts in
// view, and draws a crowded view in bands of rows on several threads; the
// picture must be the one every object of the list, drawn in order, gives.

#include "board/Polices.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/drawing/BandedDrawing.h"
#include "document/drawing/CanvasLayers.h"
#include "document/drawing/DrawingIndex.h"
#include "document/file/BoardFontFile.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/UsableCpus.h"

#include "DocumentDoubles.h"
#include "NarrowedThread.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t Largeur = 320;
constexpr int32_t Hauteur = 200;

// A view of the board: its top-left corner, as a share of the board's box
// from that box's corner, and the share of the board's width or height it
// spans (1: the whole board just fits).
struct ViewCase {
    const char* nameText;
    double left;
    double top;
    double part;
};

void PrintTo(const ViewCase& vue, std::ostream* out)
{
    *out << vue.nameText;
}

class BoardRedraw : public ::testing::TestWithParam<ViewCase> {
protected:
    BoardRedraw()
    {
        // The texts draw their strokes.
        const QString dossier = Variables::DossierData;
        Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
        BoardFontFile::OuvrirPolice(QStringLiteral("default"));
        Variables::DossierData = dossier;
        board = BoardGenerator({ 1, 6, 1 }).build();
        // Two selected objects: the redraw leaves them out.
        Class_Document& doc = *board.document;
        doc.Objets[1]->Selectionner();
        doc.Objets.back()->Selectionner();
        for (const auto& object : doc.Objets) {
            if (!object->Routage)
                continue;
            xMin = std::min(xMin, object->XRMin);
            yMin = std::min(yMin, object->YRMin);
            xMax = std::max(xMax, object->XRMax);
            yMax = std::max(yMax, object->YRMax);
        }
    }

    ViewState vue(const ViewCase& v) const
    {
        const int64_t large = int64_t { xMax } - xMin;
        const int64_t top = int64_t { yMax } - yMin;
        const double whole = std::max(double(large) / Largeur, double(top) / Hauteur);
        const auto perPixel = static_cast<int64_t>(std::ceil(whole * v.part));
        ViewState view;
        view.side = View::Board;
        view.Zoom = static_cast<int32_t>(std::max<int64_t>(1, 127 * 100 / perPixel));
        const int64_t pixel = 127 * 100 / view.Zoom;
        view.ScrollX = view.WinXMin = static_cast<int32_t>(xMin + static_cast<int64_t>(v.left * double(large)));
        view.ScrollY = view.WinYMin = static_cast<int32_t>(yMin + static_cast<int64_t>(v.top * double(top)));
        view.WinXMax = static_cast<int32_t>(view.WinXMin + Largeur * pixel);
        view.WinYMax = static_cast<int32_t>(view.WinYMin + Hauteur * pixel);
        return view;
    }

    // Every unselected object of the list, then the ratsnest, in order.
    QImage eachObject(const ViewState& view, bool ratsnest = true)
    {
        CanvasLayers canvas(View::Board, Largeur, Hauteur);
        canvas.View = view;
        Graphics& port = canvas.newDocLayer();
        for (const auto& object : board.document->Objets)
            if (!object->IsSelected)
                object->Tracer(canvas.View, View::Board);
        if (ratsnest) {
            board.document->Objets_Cheveux.forEachLine(
                [&canvas](ZeSuperObjet& line) { line.Tracer(canvas.View, View::Board); });
        }
        port.end();
        return canvas.Graph_Doc;
    }

    // Objects whose drawing reaches past their boxes, or that would change
    // while drawn, across the board: outlines with thick pens, holes wider
    // than their pads and shapes, links, texts with thick strokes.
    void addOverhangs()
    {
        Class_Document& doc = *board.document;
        Variables::VoirLesLiens = true;
        const int32_t large = xMax - xMin;
        const int32_t top = yMax - yMin;
        for (int k = 1; k < 8; ++k) {
            const int32_t x = xMin + large * k / 8;
            const int32_t y = yMin + top * k / 8;
            auto outline = std::make_unique<ZeRoutagePolygone>(x - 3000, y - 2000, x + 3000, y + 2000, &doc);
            outline->Couche_R = 2;
            outline->Epaisseur = 2500 * k;
            outline->SetGoodColor();
            doc.Objets.push_back(std::move(outline));
            doc.Objets.push_back(std::make_unique<ZeRoutageRond>(x, y + 1000, x + 4000 * k, y + 2500 * k, &doc));
            auto dot = std::make_unique<ZeRoutagePolygone>(false, &doc);
            dot->AjouterPoint(x - 100, y, -1);
            dot->AjouterPoint(x + 100, y, -1);
            doc.Objets.push_back(
                std::make_unique<ZeRoutagePastilleEtendue>(x, y + 3000, 1500 * k, std::move(dot), &doc));
            doc.Objets.push_back(std::make_unique<ZeLien>(0, 0, x + 500, y - 1500 * k, &doc));
            auto pad = std::make_unique<ZeRoutagePastille>(x - 2000, y + 2000, &doc);
            pad->Largeur = pad->Hauteur = 800;
            pad->DiametreTrou = 2500 * k;
            pad->CalcMinMax();
            doc.Objets.push_back(std::move(pad));
            auto text = std::make_unique<ZeRoutageNewTexte>(QStringLiteral("R%1").arg(k), x, y, &doc);
            text->ChangerProprietes(ZeRoutageNewTexte::CodeHauteur, 3000);
            text->ChangerProprietes(ZeRoutageNewTexte::CodeLargeur, 1500);
            text->ChangerProprietes(ZeRoutageNewTexte::CodeEpaisseur, 400 * k);
            doc.Objets.push_back(std::move(text));
        }
        // The links' colours as kept are out of date: drawn, they show the net.
        doc.Potentiel_a_Montrer = 0;
    }

    ~BoardRedraw() override { Polices::clearAll(); }

    DocumentGlobalsGuard globals;
    BoardGenerator::Board board;
    int32_t xMin = INT32_MAX, yMin = INT32_MAX, xMax = INT32_MIN, yMax = INT32_MIN;
};

TEST_P(BoardRedraw, TheIndexedRedrawDrawsWhatEveryObjectDraws)
{
    const ViewState view = vue(GetParam());
    ASSERT_NE(Polices::glyphFor('R'), nullptr);
    const QImage expectedBands = eachObject(view);
    CanvasLayers canvas(View::Board, Largeur, Hauteur);
    canvas.View = view;
    // The second redraw reads the index the first one built.
    for (int times = 0; times < 2; ++times) {
        board.document->Dessiner_Objets(canvas);
        EXPECT_EQ(canvas.Graph_Doc, expectedBands) << times;
    }
    EXPECT_NE(expectedBands, QImage(expectedBands.size(), expectedBands.format())) << "the view shows something";
}

// As made, and as read back from its file, where the texts have their boxes
// alone until a drawing shows their strokes: the bands lay those out first.
TEST_P(BoardRedraw, BandsDrawWhatOnePassDraws)
{
    // The pads of shapes added have no shape file: read back before they are.
    const QByteArray bytes = board.document->fileBytes();
    addOverhangs();
    const ViewState view = vue(GetParam());
    for (const bool readBack : { false, true }) {
        if (readBack) {
            auto back = std::make_unique<Class_Document>();
            ByteReader stream(bytes);
            stream.readString();
            ASSERT_TRUE(back->Fichier_LireComplet(stream, false));
            board.document = std::move(back);
            addOverhangs();
        }
        DrawingIndex index;
        // Bands first: one pass brings what objects keep up to date.
        std::vector<std::pair<int32_t, QImage>> images;
        // A thread a row puts band borders under nearly every object.
        for (const int32_t wires : { 2, 3, 7, Hauteur }) {
            CanvasLayers canvas(View::Board, Largeur, Hauteur);
            canvas.View = view;
            canvas.newDocLayer();
            const std::vector<uint32_t> visible = index.visibleObjects(board.document->Objets, canvas.View, 0);
            BandedDrawing::draw(board.document->Objets, visible, index, canvas, wires);
            canvas.View.ActualPicture->end();
            images.emplace_back(wires, canvas.Graph_Doc);
        }
        const QImage expectedBands = eachObject(view, false);
        for (const auto& [wires, image] : images)
            EXPECT_EQ(image, expectedBands) << wires << " threads, read back " << readBack;
    }
}

// A crowded view draws on a thread for each CPU the process may use, four
// at most, whatever the machine has: on one CPU in one pass.
TEST(BoardRedrawBands, ThreadsAreTheCpusTheProcessMayUse)
{
    CanvasLayers canvas(View::Board, Largeur, Hauteur);
    canvas.newDocLayer();
    for (const int32_t cpus : { 1, 2 }) {
        int32_t crowded = 0;
        int32_t few = 0;
        int32_t usable = 0;
        ASSERT_TRUE(onNarrowedThread(cpus, [&] {
            usable = static_cast<int32_t>(UsableCpus::count());
            crowded = BandedDrawing::threadCount(canvas, 1'000'000);
            few = BandedDrawing::threadCount(canvas, 100);
        }));
        EXPECT_EQ(usable, std::min(cpus, static_cast<int32_t>(UsableCpus::count())));
        EXPECT_EQ(crowded, usable) << "on " << cpus << " CPUs";
        EXPECT_EQ(few, 1) << "on " << cpus << " CPUs";
    }
}

// A text laid out to no glyphs lays itself out again when drawn, in a
// group too: before the bands, which must not, when its strokes would show.
TEST(BoardRedrawBands, ATextLaidOutToNoGlyphsIsLaidOutBeforeTheBands)
{
    Polices::clearAll();
    DocumentGlobalsGuard globals;
    Class_Document doc;
    auto group = std::make_unique<ZeEnsemble>(&doc);
    group->SousObjets.push_back(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("AA"), 0, 0, &doc));
    auto& text = static_cast<ZeRoutageNewTexte&>(*group->SousObjets.back());
    text.ChangerProprietes(ZeRoutageNewTexte::CodeHauteur, 2000);
    text.ChangerProprietes(ZeRoutageNewTexte::CodeLargeur, 1000); // 8 pixels at zoom 100
    group->CalcMinMax();
    doc.Objets.push_back(std::move(group));
    auto glyph = std::make_unique<ZeRoutagePolygone>(false, &doc);
    glyph->AjouterPoint(0, -1000, -1);
    glyph->AjouterPoint(0, 1000, -1);
    Polices::define('A', std::move(glyph));
    ASSERT_TRUE(text.characters().empty());
    for (const int32_t zoom : { 1, 100 }) {
        CanvasLayers canvas(View::Board, Largeur, Hauteur);
        canvas.View.side = View::Board;
        canvas.View.Zoom = zoom;
        canvas.View.ScrollX = canvas.View.WinXMin = -50000;
        canvas.View.ScrollY = canvas.View.WinYMin = -50000;
        canvas.View.WinXMax = canvas.View.WinYMax = 50000;
        canvas.newDocLayer();
        DrawingIndex index;
        BandedDrawing::draw(doc.Objets, index.visibleObjects(doc.Objets, canvas.View, 0), index, canvas, 2);
        canvas.View.ActualPicture->end();
        // Far away the text is its box: nothing to lay out.
        EXPECT_EQ(text.characters().size(), zoom == 1 ? 0u : 2u) << "zoom " << zoom;
    }
    Polices::clearAll();
}

INSTANTIATE_TEST_SUITE_P(Vues, BoardRedraw,
    ::testing::Values(ViewCase { "corner", 0.0, 0.0, 0.3 }, ViewCase { "middle", 0.4, 0.3, 0.3 },
        ViewCase { "partly_off_the_board", -0.1, -0.2, 0.6 }, ViewCase { "a_quarter", 0.5, 0.0, 0.5 },
        ViewCase { "whole_board", 0.0, 0.0, 1.0 }, ViewCase { "whole_board_far_away", -0.5, -0.5, 3.0 }),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.nameText); });

} // namespace
