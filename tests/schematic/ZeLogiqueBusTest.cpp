/*
 * Checks the bus from its creation by clicks through purging, saving, cloning, transforming, hit
 * testing, drawing and printing. Many tests start from busD, a two-vertex bus on sheet 1. The
 * thread through them is the label in ObjTexte: the bus owns it, nests it in its own record and
 * passes on moves, colours and sheet changes, yet the label has its own position and can be moved
 * alone.
 */
#include "schematic/ZeLogiqueBus.h"
#include "SchemaTestState.h"

class Bus : public SchemaTest {
protected:
    // A bus drawn through (1000, 2000) and (5000, 2000) on sheet 1.
    std::unique_ptr<ZeLogiqueBus> busD()
    {
        // Set before the bus is built, because the bus and its label take the current sheet; both
        // of their records carry a 1 for it.
        doc.FeuilleEnCours = 1;
        auto bus = std::make_unique<ZeLogiqueBus>(1000, 2000, QStringLiteral("D"), &doc);
        bus->AjouterPoint(5000, 2000, -1);
        return bus;
    }
    const QColor green { 0, 255, 0 };
};

TEST_F(Bus, ToolSequenceWithLabelAndRubberBand)
{
    // The hook is static and gives the label its text size here; left in place after the test, it
    // would reach into later ones.
    ZeLogiqueTexte::TailleDuBoutonHook = [] { return 12; };
    ZeLogiqueBus bus(0, 0, QStringLiteral("DATA"), &doc);
    bus.SupprimerPoint(0, 0);
    EXPECT_TRUE(bus.X.empty());
    bus.Construire(3000, 4000, View::Schematic); // before the first click the label follows
    EXPECT_EQ(bus.ObjTexte->X, 3000);
    EXPECT_EQ(bus.ObjTexte->Corps, 12);
    bus.AjouterPoint(3000, 4000, -1);
    bus.Construire(9000, 4000, View::Schematic);
    bus.Construire(9000, 8000, View::Schematic);
    EXPECT_EQ(points(bus.X, bus.Y), (Points { { 3000, 4000 }, { 9000, 8000 } }));
    bus.AjouterPoint(9000, 8000, -1);
    // After a click the pending segment starts with its own copy of the clicked vertex, hence
    // (9000, 8000) twice; Purger takes the copy out and returns false because a line is left.
    bus.Construire(1000, 8000, View::Schematic);
    EXPECT_EQ(points(bus.X, bus.Y), (Points { { 3000, 4000 }, { 9000, 8000 }, { 9000, 8000 }, { 1000, 8000 } }));
    EXPECT_FALSE(bus.Purger());
    EXPECT_EQ(points(bus.X, bus.Y), (Points { { 3000, 4000 }, { 9000, 8000 }, { 1000, 8000 } }));
    EXPECT_EQ(bus.ObjTexte->X, 3000); // the label stays where the first click left it
    EXPECT_EQ(bus.ObjTexte->Texte, QStringLiteral("DATA"));
    EXPECT_EQ(bus.Couleur_actual, green);
    ZeLogiqueTexte::TailleDuBoutonHook = nullptr;
}

// The vertices before and after Purger, and its return value: dropped is true when fewer than two
// vertices remain, so that no segment is left.
struct PurgeCase {
    SchemaTest::Points before, after;
    bool dropped;
};

class BusPurge : public SchemaTest, public ::testing::WithParamInterface<PurgeCase> { };

TEST_P(BusPurge, RepeatsAndStraightRuns)
{
    ZeLogiqueBus bus(0, 0, QStringLiteral("B"), &doc);
    bus.X.clear();
    bus.Y.clear();
    for (const auto& [x, y] : GetParam().before) {
        bus.X.push_back(x);
        bus.Y.push_back(y);
    }
    EXPECT_EQ(bus.Purger(), GetParam().dropped);
    EXPECT_EQ(points(bus.X, bus.Y), GetParam().after);
}

// In the first case the repeated (0, 0) and the midpoint (0, 10000) go, while the corner (0,
// 20000) stays. In the second the line runs to 10000 and back to 5000, and the turning point goes
// too, since all three lie on one straight line. The last two leave one vertex and none, so both
// count as dropped.
INSTANTIATE_TEST_SUITE_P(Cases, BusPurge,
    ::testing::Values(PurgeCase { { { 0, 0 }, { 0, 0 }, { 0, 10000 }, { 0, 20000 }, { 5000, 20000 } },
                          { { 0, 0 }, { 0, 20000 }, { 5000, 20000 } }, false },
        PurgeCase { { { 0, 0 }, { 0, 10000 }, { 0, 5000 } }, { { 0, 0 }, { 0, 5000 } }, false },
        PurgeCase { { { 100, 100 }, { 100, 100 } }, { { 100, 100 } }, true }, PurgeCase { {}, {}, true }));

TEST_F(Bus, RecordNestsTheLabelAndReadsBack)
{
    auto bus = busD();
    const QByteArray bytes = record(*bus);
    const QByteArray label = Octets().str("L_Texte").str("D").i32(10).i32(1000).i32(2000).i32(1);
    // The 1 after the name is the index of the last vertex, one less than the number of vertices.
    // The label's record follows directly, with its own tag, and repeats the sheet at its end.
    EXPECT_EQ(bytes,
        QByteArray(Octets().str("L_BUS").i32(1).str("D").i32(1).i32(1000).i32(2000).i32(5000).i32(2000)) + label);
    doc.FeuilleEnCours = 0;
    auto back = reread<ZeLogiqueBus>(bytes, QStringLiteral("L_BUS"));
    EXPECT_FALSE(stream->failed());
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(back->Ref_Bus, QStringLiteral("D"));
    EXPECT_EQ(back->Couche_L, 1);
    ASSERT_NE(back->ObjTexte, nullptr);
    EXPECT_EQ(back->ObjTexte->Couche_L, 1);
    EXPECT_EQ(back->Couleur_actual, green);
    EXPECT_EQ(record(*back), bytes);
    EXPECT_EQ(errors.reported(), "");
}

TEST_F(Bus, RecordWithoutItsLabelFailsTheRead)
{
    const QByteArray head = Octets().str("L_BUS").i32(0).str("D").i32(0).i32(1).i32(2);
    // Two ways to lack a label: the bytes end, or a record of another kind stands in its place.
    for (const QByteArray& tail : { QByteArray(), QByteArray(Octets().str("L_Noeud2").i32(0).i32(0).i32(0)) }) {
        errors.shown.clear();
        stream = std::make_unique<ByteReader>(head + tail);
        EXPECT_EQ(doc.Fichier_LireObjet(*stream), nullptr);
        EXPECT_TRUE(stream->failed());
        EXPECT_EQ(errors.shown.size(), 1U);
        EXPECT_EQ(errors.reported().rfind("2 : Corrupted file. Call the Police.", 0), 0U);
        // Read directly, the incomplete bus is handed over in spite of the failure, whereas
        // Fichier_LireObjet gave nullptr; code that uses it must cope with an empty ObjTexte.
        auto bus = reread<ZeLogiqueBus>(head + tail, QStringLiteral("L_BUS"));
        EXPECT_TRUE(stream->failed());
        EXPECT_EQ(bus->ObjTexte, nullptr);
        // What is left of it stays harmless.
        bus->Selectionner();
        bus->Translater(10, 10, View::Schematic);
        EXPECT_EQ(bus->Cloner()->Point_SourisXY(0, 0, View::Schematic), false);
    }
}

TEST_F(Bus, CloneCopiesLabelAndVerticesAndAnEmptyBusStaysEmpty)
{
    auto bus = busD();
    // Moves the label off the first vertex, to y = 1500, so that a clone which merely built a new
    // label at the vertex would be noticed.
    bus->ObjTexte->Translater(0, -500, View::Schematic);
    auto copy = bus->Cloner();
    auto* clone = dynamic_cast<ZeLogiqueBus*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(points(clone->X, clone->Y), points(bus->X, bus->Y));
    EXPECT_EQ(clone->ObjTexte->Y, 1500);
    EXPECT_NE(clone->ObjTexte.get(), bus->ObjTexte.get());
    EXPECT_EQ(clone->Couche_L, 1);

    bus->X.clear();
    bus->Y.clear();
    auto emptyCopy = bus->Cloner();
    EXPECT_TRUE(dynamic_cast<ZeLogiqueBus&>(*emptyCopy).X.empty());
    EXPECT_TRUE(emptyCopy->Purger());
}

TEST_F(Bus, TransformsCarryTheLabelAndTextOnlyMovesLeaveTheLine)
{
    ZeLogiqueBus bus(1000, 0, QStringLiteral("B"), &doc);
    bus.AjouterPoint(3000, 500, -1);
    bus.Tourner(0, 0, 90, View::Schematic);
    EXPECT_EQ(points(bus.X, bus.Y), (Points { { 0, 1000 }, { -500, 3000 } }));
    EXPECT_EQ(bus.ObjTexte->X, 0);
    EXPECT_EQ(bus.ObjTexte->Y, 1000);
    bus.Tourner(0, 0, -90, View::Schematic);
    // With true the mirror axis is vertical: x becomes 2 * 1000 - x, so 3000 goes to -1000 and
    // 1000 stays. With false, below, y changes sign about 0.
    bus.Miroir(1000, 0, true, View::Schematic);
    EXPECT_EQ(points(bus.X, bus.Y), (Points { { 1000, 0 }, { -1000, 500 } }));
    bus.Miroir(0, 0, false, View::Schematic);
    EXPECT_EQ(points(bus.X, bus.Y), (Points { { 1000, 0 }, { -1000, -500 } }));
    EXPECT_EQ(bus.ObjTexte->X, 1000);

    // While this is set, Translater moves the label alone, from 1000 to 1100, and the line and
    // XLMin stay. Once it is cleared, the same call moves both.
    Variables::DeplacerTexte = true;
    const int32_t xMin = bus.XLMin;
    bus.Translater(100, 100, View::Schematic);
    EXPECT_EQ(bus.XLMin, xMin);
    EXPECT_EQ(bus.X[0], 1000);
    EXPECT_EQ(bus.ObjTexte->X, 1100);
    Variables::DeplacerTexte = false;
    bus.Translater(100, 100, View::Schematic);
    EXPECT_EQ(bus.X[0], 1100);
    EXPECT_EQ(bus.ObjTexte->X, 1200);
}

TEST_F(Bus, SelectionAndHighlightColourTheLabelToo)
{
    auto bus = busD();
    bus->Selectionner();
    EXPECT_EQ(bus->Couleur_actual, Variables::Color_SelectedObjets);
    EXPECT_EQ(bus->ObjTexte->Couleur_actual, Variables::Color_SelectedObjets);
    bus->Desselectionner();
    EXPECT_EQ(bus->Couleur_actual, green);
    EXPECT_EQ(bus->ObjTexte->Couleur_actual, QColor(0, 0, 0));
    bus->Hightlight(true);
    EXPECT_EQ(bus->ObjTexte->Couleur_actual, Variables::Color_LightedObjets);
    bus->Changer_Feuille(3);
    EXPECT_EQ(bus->ObjTexte->Couche_L, 3);
}

TEST_F(Bus, HitOnTheLineOnlyOnItsSheetAndOnTheLabel)
{
    auto bus = busD();
    bus->Changer_Feuille(2);
    doc.FeuilleEnCours = 2;
    EXPECT_TRUE(bus->Point_SourisXY(3000, 2000, View::Schematic));
    EXPECT_FALSE(bus->Point_SourisXY(3000, 2001, View::Schematic));
    doc.FeuilleEnCours = 1;
    EXPECT_FALSE(bus->Point_SourisXY(3000, 2000, View::Schematic));
    // Sheet 0 is no exception here: the line is hit only while its own sheet is the current one.
    bus->Changer_Feuille(0);
    EXPECT_FALSE(bus->Point_SourisXY(3000, 2000, View::Schematic));
    doc.FeuilleEnCours = 0;
    EXPECT_TRUE(bus->Point_SourisXY(1000, 2000, View::Schematic)); // vertex, and the label's box
    bus->ObjTexte->Translater(0, -1000, View::Schematic);
    EXPECT_TRUE(bus->Point_SourisXY(1000, 1000, View::Schematic)); // the label alone
}

TEST_F(Bus, DrawsThreePixelsWideAndItsLabelOnlyWhenAsked)
{
    doc.FeuilleEnCours = 0;
    ZeLogiqueBus bus(1270, 12700, QStringLiteral("DATA"), &doc);
    bus.AjouterPoint(12700, 12700, -1);
    bus.ObjTexte->Translater(5000, 5000, View::Schematic);
    Variables::Voir_Nom_BUS = false;
    bus.Tracer(view, View::Schematic);
    EXPECT_EQ(pixel(50, 100), green);
    EXPECT_EQ(pixel(50, 102), green);
    EXPECT_EQ(pixel(50, 103), QColor(Qt::white));
    EXPECT_EQ(countPixels(QColor(0, 0, 0)), 0);
    Variables::Voir_Nom_BUS = true;
    bus.Tracer(view, View::Schematic);
    EXPECT_GT(countPixels(QColor(0, 0, 0)), 0);

    // Out of view the bus draws nothing, its label neither.
    clearPicture();
    bus.Translater(0, 30000, View::Schematic);
    // The first move took the label along, to y = 47700; this one returns it to 17700, within the
    // 25400 in view. No black may appear even so, because a label is not drawn without its bus.
    bus.ObjTexte->Translater(0, -30000, View::Schematic);
    bus.Tracer(view, View::Schematic);
    EXPECT_EQ(countPixels(QColor(0, 0, 0)), 0);
    EXPECT_EQ(countPixels(green), 0);
}

TEST_F(Bus, LabelIsPrintedWhateverTheDisplaySetting)
{
    Variables::Voir_Nom_BUS = false;
    auto bus = busD();
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // Closing this block ends the painting before the pixels are read. At 20 dots per 1000
        // units, y = 2000 is row 40.
        Graphics g(&page);
        bus->Imprimer(1, g, View::Schematic);
    }
    // The line: 3 pen widths, shifted up-left by one pen.
    EXPECT_EQ(page.pixelColor(50, 39), QColor(0, 0, 0));
    EXPECT_EQ(page.pixelColor(50, 41), QColor(0, 0, 0));
    EXPECT_EQ(page.pixelColor(50, 42), QColor(Qt::white));
    int black = 0;
    for (int y = 45; y < 70; ++y) {
        for (int x = 0; x < 200; ++x)
            black += page.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(black, 0); // the label, centred on the first vertex
}
