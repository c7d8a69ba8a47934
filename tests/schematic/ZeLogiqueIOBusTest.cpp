/*
 * Tests the bus entry, a short slanted stub from the anchor (X, Y) to (xB, yB) with a label of its
 * own. The far end follows from the anchor and Style and is not in the record, so the transforms
 * move the anchor while the stub keeps its length and direction. The label is nested in the record
 * after the entry's own values, follows moves and selection, and is copied by a clone.
 */
#include "schematic/ZeLogiqueIOBus.h"
#include "SchemaTestState.h"

using IOBus = SchemaTest;

namespace {
const QColor darkGreen(0, 153, 0);
}

TEST_F(IOBus, EndsFollowTheStyle)
{
    ZeLogiqueIOBus down(10000, 20000, QStringLiteral("3"), 1, &doc);
    ZeLogiqueIOBus up(10000, 20000, QStringLiteral("3"), -1, &doc);
    // The far end lies 2000 to the right and Style times 2000 away in y: 22000 for style 1, 18000
    // for -1.
    EXPECT_EQ(std::make_pair(down.xB(), down.yB()), std::make_pair(12000, 22000));
    EXPECT_EQ(std::make_pair(up.xB(), up.yB()), std::make_pair(12000, 18000));
    EXPECT_EQ(down.Couleur_actual, darkGreen);
    EXPECT_EQ(down.ObjTexte->X, 10002);
    EXPECT_EQ(down.ObjTexte->Corps, 7);
}

TEST_F(IOBus, RecordNestsTheLabelAndReadsBack)
{
    ZeLogiqueIOBus entry(1000, 2000, QStringLiteral("A0"), 1, &doc);
    const QByteArray bytes = record(entry);
    // The entry writes sheet, style, text and anchor; the label starts 2 units to the right, at
    // 1002.
    EXPECT_EQ(bytes,
        QByteArray(Octets().str("L_IOBus").i32(0).i32(1).str("A0").i32(1000).i32(2000))
            + QByteArray(Octets().str("L_Texte").str("A0").i32(7).i32(1002).i32(2000).i32(0)));
    auto back = reread<ZeLogiqueIOBus>(bytes, QStringLiteral("L_IOBus"));
    EXPECT_TRUE(stream->atEnd());
    EXPECT_FALSE(stream->failed());
    EXPECT_EQ(back->IO_Ref, QStringLiteral("A0"));
    EXPECT_EQ(back->Couleur_actual, darkGreen);
    EXPECT_EQ(record(*back), bytes);
}

TEST_F(IOBus, StoredStyleZeroReadsAsUpward)
{
    const QByteArray stored = QByteArray(Octets().str("L_IOBus").i32(0).i32(0).str("A0").i32(1000).i32(2000))
        + QByteArray(Octets().str("L_Texte").str("A0").i32(7).i32(1002).i32(2000).i32(0));
    auto entry = reread<ZeLogiqueIOBus>(stored, QStringLiteral("L_IOBus"));
    EXPECT_EQ(entry->Style, -1);
    // The tag takes 8 bytes with its length byte and the sheet takes 4, so the style starts at
    // byte 12.
    EXPECT_EQ(record(*entry).mid(12, 4), QByteArray(Octets().i32(-1)));
}

TEST_F(IOBus, RecordWithoutItsLabelFailsTheRead)
{
    const QByteArray bytes = Octets().str("L_IOBus").i32(0).i32(1).str("A0").i32(1000).i32(2000);
    ByteReader whole(bytes);
    EXPECT_EQ(doc.Fichier_LireObjet(whole), nullptr);
    EXPECT_TRUE(whole.failed());
    // 27 is the length of the bytes, 8 + 4 + 4 + 3 + 8, the place where the label's record should
    // have begun.
    EXPECT_EQ(errors.reported(), "2 : Corrupted file. Call the Police. 27\n");
    auto entry = reread<ZeLogiqueIOBus>(bytes, QStringLiteral("L_IOBus"));
    EXPECT_TRUE(stream->failed());
    EXPECT_EQ(entry->ObjTexte, nullptr);
}

TEST_F(IOBus, TransformsMoveTheAnchorAndKeepTheStub)
{
    ZeLogiqueIOBus entry(3000, 0, QStringLiteral("1"), 1, &doc);
    // The anchor goes to 2 * 1000 - 3000 = -1000, but the stub still runs right, to x = 1000. The
    // label mirrors its own position, from 3002 to -1002.
    entry.Miroir(1000, 0, true, View::Schematic);
    EXPECT_EQ(entry.X, -1000);
    EXPECT_EQ(std::make_pair(entry.xB(), entry.yB()), std::make_pair(1000, 2000));
    EXPECT_EQ(entry.ObjTexte->X, -1002);
    entry.Tourner(0, 0, 90, View::Schematic);
    EXPECT_EQ(std::make_pair(entry.X, entry.Y), std::make_pair(0, -1000));
    EXPECT_EQ(entry.Style, 1);
    // The anchor is scaled, from -1000 to -2000, but the stub still spans 2000, so yB is 0.
    entry.Zoomer(2000, 2000, 0, 0, View::Schematic);
    EXPECT_EQ(entry.Y, -2000);
    EXPECT_EQ(entry.yB(), 0);
    entry.Translater(5, 5, View::Board);
    EXPECT_EQ(entry.X, 0);
    // The tool carries a pending entry by its pointer offsets.
    entry.Translater(1000, 3000, View::Schematic);
    EXPECT_EQ(std::make_pair(entry.X, entry.Y), std::make_pair(1000, 1000));
    EXPECT_EQ(entry.ObjTexte->Y, -2004 + 3000);
}

TEST_F(IOBus, BoxIsTheAnchorCornerWithTheLabel)
{
    ZeLogiqueIOBus entry(10000, 20000, QStringLiteral("1"), 1, &doc);
    // The label, never drawn, spans 10001..10003 by 19999..20001.
    EXPECT_EQ(entry.XLMin, 10000);
    // The far end (12000, 22000) lies well outside this box. A view starting at (11000, 21000)
    // contains that end but misses the box, and since drawing goes by the box, nothing appears.
    EXPECT_EQ(entry.XLMax, 10004);
    EXPECT_EQ(entry.YLMin, 19996);
    EXPECT_EQ(entry.YLMax, 20001);
    // A view that shows only the far end of the stub does not draw it.
    view.WinXMin = 11000;
    view.WinYMin = 21000;
    view.ScrollX = 11000;
    view.ScrollY = 21000;
    view.WinXMax = 11000 + 200 * 127;
    view.WinYMax = 21000 + 200 * 127;
    entry.Tracer(view, View::Schematic);
    EXPECT_EQ(countPixels(darkGreen), 0);
}

TEST_F(IOBus, DrawsTheStubAndHitsOnItsSheet)
{
    Variables::Voir_Nom_IOBUS = false;
    ZeLogiqueIOBus entry(1270, 1270, QStringLiteral("1"), 1, &doc);
    entry.Tracer(view, View::Schematic);
    EXPECT_EQ(pixel(10, 10), darkGreen);
    EXPECT_EQ(pixel(20, 20), darkGreen);
    // 3270 / 127 is about 25.7, so the stub ends in pixel 25.
    EXPECT_EQ(pixel(25, 25), darkGreen);
    EXPECT_EQ(pixel(26, 26), QColor(Qt::white));

    EXPECT_TRUE(entry.Point_SourisXY(2270, 2270, View::Schematic)); // inside the stub
    EXPECT_TRUE(entry.Point_SourisXY(3270, 3270, View::Schematic));
    EXPECT_FALSE(entry.Point_SourisXY(2270, 2271, View::Schematic));
    entry.Changer_Feuille(2);
    EXPECT_EQ(entry.ObjTexte->Couche_L, 2);
    doc.FeuilleEnCours = 1;
    EXPECT_FALSE(entry.Point_SourisXY(1270, 1270, View::Schematic));
    doc.FeuilleEnCours = 2;
    EXPECT_TRUE(entry.Point_SourisXY(1270, 1270, View::Schematic));
}

TEST_F(IOBus, ShownNetColoursTheStubNotTheLabel)
{
    ZeLogiqueIOBus entry(0, 0, QStringLiteral("1"), 1, &doc);
    entry.Potentiel_L = 1003;
    // The document must be told which net to show before SetGoodColor picks the colour.
    doc.Chercher_Potentiel(1003);
    entry.SetGoodColor();
    EXPECT_EQ(entry.Couleur_actual, Variables::Color_SelectedPotential);
    EXPECT_EQ(entry.ObjTexte->Couleur_actual, QColor(0, 0, 0));
    entry.Selectionner();
    EXPECT_EQ(entry.ObjTexte->Couleur_actual, Variables::Color_SelectedObjets);
    entry.Desselectionner();
    EXPECT_FALSE(entry.ObjTexte->IsSelected);
}

TEST_F(IOBus, CloneCopiesItsOwnLabel)
{
    ZeLogiqueIOBus entry(100, 200, QStringLiteral("7"), -1, &doc);
    entry.Couche_L = 3;
    // Changes the label's text but leaves IO_Ref, so the clone's "seven" can only come from the
    // label itself.
    entry.Chercher_Texte(QStringLiteral("7"), true, false, QStringLiteral("seven"));
    EXPECT_EQ(entry.IO_Ref, QStringLiteral("7"));
    auto copy = entry.Cloner();
    auto& clone = dynamic_cast<ZeLogiqueIOBus&>(*copy);
    EXPECT_EQ(clone.ObjTexte->Texte, QStringLiteral("seven"));
    EXPECT_NE(clone.ObjTexte.get(), entry.ObjTexte.get());
    EXPECT_EQ(clone.Style, -1);
    EXPECT_EQ(clone.Couche_L, 3);
    EXPECT_FALSE(clone.Purger());
}
