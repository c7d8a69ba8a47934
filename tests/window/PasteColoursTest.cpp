// Objects pasted into another document are drawn in the colours of the
// layers they land on from the first redraw, in both views, whatever their
// kind: pads, custom pads, tracks, polygons, circles, texts, links, groups
// and every schematic kind.

#include "WindowTestSupport.h"
#include "board_generator/BoardGenerator.h"
#include "core/View.h"

#include "board/Polices.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "core/Variables.h"
#include "document/file/BoardFontFile.h"
#include "window/tools/ActionClass.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The colours of the opaque pixels of a view's document layer, the whole
// page in sight.
std::set<QRgb> coloursDrawn(Window_Document& window, View side)
{
    window.Zoom_Total(side);
    window.Dessiner(Redraw::Document | Redraw::Temporary, side);
    const QImage& picture
        = (side == View::Schematic ? window.canvas(View::Schematic) : window.canvas(View::Board)).Layers.Graph_Doc;
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Only alpha 255 counts, since a partly transparent pixel may hold a blended shade
            // that belongs to no layer.
            if (qAlpha(pixel) == 255)
                colours.insert(pixel);
        }
    }
    return colours;
}

std::string names(const std::set<QRgb>& colours)
{
    // A set iterates in ascending order, so equal sets give equal strings, and a mismatch prints
    // readable names such as #ff0000.
    std::string text;
    for (const QRgb colour : colours)
        text += QColor(colour).name().toStdString() + " ";
    return text;
}

class PasteColours : public ::testing::Test {
protected:
    PasteColours()
    {
        target.globals.set(Variables::DossierData, QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/"));
        target.globals.set(Variables::RafaleDeModules, false);
        target.globals.set(Variables::PastilleHauteur, 2400);
        target.globals.set(Variables::PastilleLargeur, 1600);
        target.globals.set(Variables::PastilleTrou, 800);
        BoardFontFile::OuvrirPolice(QStringLiteral("default"));
        source = BoardGenerator({ 3, 2, 1 }).build().document;
        auto pad = ZeRoutagePastilleEtendue::fromFile(
            QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/Pads/Oblong.OND"), source.get());
        EXPECT_NE(pad, nullptr);
        // ASSERT_NE cannot be used in a constructor, so the failure is recorded above and this
        // return keeps the null pad from being used.
        if (pad == nullptr)
            return;
        pad->Translater(20000, 20000, View::Board);
        pad->Couche_R = 3;
        pad->SetGoodColor();
        source->Objet_Ajouter(std::move(pad), false);
        // Both documents get the same layers, so a layer index stands for the same colour in each
        // and the two pictures can be compared.
        target.document.Couches = source->Couches;
        sourceWindow = std::make_unique<Window_Document>(*source, &sourceView);
        source->MyWindow = sourceWindow.get();
    }
    // The clipboard is static and outlives the fixture, so it is emptied while the source document
    // still exists. The document then lets go of its window before that window is destroyed.
    ~PasteColours() override
    {
        Variables::ObjetsCopier.clear();
        source->MyWindow = nullptr;
        sourceWindow.reset();
        Polices::clearAll();
    }

    // Ctrl+V in the target, then a click in each view the objects go to.
    void paste()
    {
        target->_EditPaste_Action();
        // The loop stops as soon as the tool is gone; the limit of three keeps a paste that never
        // completes from looping forever.
        for (int clicks = 0; target->tools().CurrentAction && clicks < 3; ++clicks) {
            target->Deplacer_Pointeur(60000, 60000);
            target->Action_suivante(60000, 60000);
        }
        // A fatal assertion leaves only this helper, which is why the test wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(target->tools().CurrentAction) << "the paste was not placed";
    }

    TestWindow target;
    std::unique_ptr<Class_Document> source;
    RecordingWindowView sourceView;
    // Declared after the document and the view it was built on, so it is destroyed before them.
    std::unique_ptr<Window_Document> sourceWindow;
};

TEST_F(PasteColours, PastedObjectsAreDrawnInTheirColoursAtOnce)
{
    ASSERT_NE(Polices::glyphFor('A'), nullptr) << "no stroke font: the texts would draw nothing";
    sourceWindow->_AbsolumentToutSelectionner_Action();
    sourceWindow->_EditCopy_Action();
    source->Selection_Desselectionner();
    ASSERT_FALSE(Variables::ObjetsCopier.empty());
    ASSERT_NO_FATAL_FAILURE(paste());
    ASSERT_EQ(target.document.Objets.size(), source->Objets.size());
    // Neither document keeps a selection, so highlighting cannot account for a difference in
    // colour.
    target.document.Selection_Desselectionner();
    for (const View side : { View::Board, View::Schematic }) {
        SCOPED_TRACE(side == View::Schematic ? "schematic" : "board");
        const std::set<QRgb> wanted = coloursDrawn(*sourceWindow, side);
        // Two blank pictures would compare equal, so the source must show at least two colours
        // first.
        ASSERT_GT(wanted.size(), 1u);
        EXPECT_EQ(names(coloursDrawn(*target, side)), names(wanted));
    }
}

} // namespace
