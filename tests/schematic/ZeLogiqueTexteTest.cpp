/*
 * Checks a text that is placed by its centre and keeps two strings apart: the one stored in the
 * record and the one shown, where codes and field names have been replaced. Its box is known only
 * once it has been drawn, because the width comes from the font on the screen. Until then the box
 * is a token 2 µm wide, and hits are tested against whatever box there is. Printing uses its own
 * font size and leaves the screen measure alone.
 */
#include "schematic/ZeLogiqueTexte.h"
#include "SchemaTestState.h"
#include "platform/Dates.h"

#include <QDateTime>

using Texte = SchemaTest;

TEST_F(Texte, ConstructorPlacesTheCentreWithATwoMicrometreBox)
{
    doc.FeuilleEnCours = 1;
    ZeLogiqueTexte text(QStringLiteral("R1"), 10, 5000, 6000, &doc);
    EXPECT_EQ(text.Couche_L, 1);
    EXPECT_EQ(text.Couleur_actual, QColor(0, 0, 0));
    EXPECT_EQ(text.XLMin, 4999);
    EXPECT_EQ(text.XLMax, 5001);
    EXPECT_EQ(text.YLMin, 5999);
    EXPECT_EQ(text.YLMax, 6001);
}

TEST_F(Texte, RecordReadsBackAndKeepsWhatIsSaved)
{
    doc.FeuilleEnCours = 2;
    ZeLogiqueTexte text(QStringLiteral("R1"), 10, 1000, -2000, &doc);
    const QByteArray bytes = record(text);
    EXPECT_EQ(bytes, QByteArray(Octets().str("L_Texte").str("R1").i32(10).i32(1000).i32(-2000).i32(2)));
    // Sheet 0 is shown while reading, so the 2 found afterwards can only come from the record,
    // where the sheet stands last.
    doc.FeuilleEnCours = 0;
    auto back = reread<ZeLogiqueTexte>(bytes, QStringLiteral("L_Texte"));
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(back->Texte, QStringLiteral("R1"));
    EXPECT_EQ(back->Couche_L, 2);
    EXPECT_EQ(record(*back), bytes);

    // A text longer than a stored string holds keeps the cut text, so what
    // is shown is what is saved.
    ZeLogiqueTexte longText(QString(200, QChar(0xE9)), 10, 0, 0, &doc);
    // The cut happens in the constructor, not on saving: 200 characters become 127 at once, so a
    // saved and reread text equals the one in memory.
    EXPECT_EQ(longText.Texte, QString(127, QChar(0xE9)));
    EXPECT_EQ(reread<ZeLogiqueTexte>(record(longText), QStringLiteral("L_Texte"))->Texte, longText.Texte);
}

TEST_F(Texte, ShownStringReplacesSheetAndDateCodes)
{
    ZeLogiqueTexte text(QStringLiteral("#SHEET_NUM/#sheet_name"), 10, 0, 0, &doc);
    // Codes are found whatever their case. A sheet that does not exist, such as 9, still shows its
    // number but has an empty name.
    EXPECT_EQ(text.shownText(1), QStringLiteral("1/Power"));
    EXPECT_EQ(text.shownText(0), QStringLiteral("0/Main"));
    EXPECT_EQ(text.shownText(9), QStringLiteral("9/"));
    // #DATE is the beginning of #DATE2, so the longer code has to be replaced first; otherwise a
    // short date followed by a stray 2 would appear.
    ZeLogiqueTexte dates(QStringLiteral("#DATE2 #DATE"), 10, 0, 0, &doc);
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(dates.shownText(0), Dates::longDate(now) + QStringLiteral(" ") + Dates::shortDate(now));
}

TEST_F(Texte, FieldTemplateShowsTheLastMatchingField)
{
    ZeLogiqueTexte text(QStringLiteral("Ref"), 10, 0, 0, &doc);
    // Two empty strings start a new round and bring back the text itself. After that, a field
    // whose name equals the text, in whatever case, supplies the shown string; Value does not
    // match Ref and leaves R7 in place.
    text.Set_Info(QString(), QString());
    text.Set_Info(QStringLiteral("ref"), QStringLiteral("R7"));
    text.Set_Info(QStringLiteral("Value"), QStringLiteral("10k"));
    EXPECT_EQ(text.shownText(0), QStringLiteral("R7"));
    text.Set_Info(QString(), QString());
    EXPECT_EQ(text.shownText(0), QStringLiteral("Ref"));
    ZeLogiqueTexte measure(QStringLiteral("val"), 12, 0, 0, &doc);
    measure.Set_Info(QStringLiteral("Val"), QStringLiteral("12 mm"));
    EXPECT_EQ(measure.TexteAEcrire, QStringLiteral("12 mm"));
}

TEST_F(Texte, SearchAndReplace)
{
    ZeLogiqueTexte text(QStringLiteral("r1"), 10, 0, 0, &doc);
    // The case is ignored here: R1 finds r1 and replaces it. The result 0 does not by itself mean
    // that the text was changed, as the last call also returns 0 and leaves R2 alone.
    EXPECT_EQ(text.Chercher_Texte(QStringLiteral("R1"), true, false, QStringLiteral("R2")), 0);
    EXPECT_EQ(text.Texte, QStringLiteral("R2"));
    EXPECT_EQ(text.Chercher_Texte(QStringLiteral("R"), true, false, QString()), 1);
    // An empty replacement means search only: the whole text matches, yet it is not emptied.
    EXPECT_EQ(text.Chercher_Texte(QStringLiteral("R2"), true, false, QString()), 1);
    EXPECT_EQ(text.Texte, QStringLiteral("R2"));
    EXPECT_EQ(text.Chercher_Texte(QStringLiteral("R2"), false, true, QStringLiteral("X")), 0);
    EXPECT_EQ(text.Texte, QStringLiteral("R2"));
    EXPECT_FALSE(text.Purger());
    ZeLogiqueTexte empty(QString(), 10, 0, 0, &doc);
    EXPECT_TRUE(empty.Purger());
}

TEST_F(Texte, TransformsMoveOnlyTheCentre)
{
    ZeLogiqueTexte text(QStringLiteral("T"), 10, 1000, 0, &doc);
    text.Tourner(0, 0, 90, View::Schematic);
    EXPECT_EQ(text.X, 0);
    EXPECT_EQ(text.Y, 1000);
    // The mirror line is y = 3000, so 1000 goes to 2 x 3000 - 1000 = 5000.
    text.Miroir(0, 3000, false, View::Schematic);
    EXPECT_EQ(text.Y, 5000);
    text.Zoomer(500, 500, 0, 0, View::Schematic);
    EXPECT_EQ(text.Y, 2500);
    // Zooming moves the centre but not the font size, which only ChangerProprietes with property
    // 14 changes here.
    EXPECT_EQ(text.Corps, 10);
    // A move made in the board view must not touch a schematic object.
    text.Translater(100, 100, View::Board);
    EXPECT_EQ(text.X, 0);
    text.ChangerProprietes(14, 18);
    EXPECT_EQ(text.Corps, 18);
    text.ChangerProprietes(13, 5);
    EXPECT_EQ(text.Corps, 18);
}

TEST_F(Texte, HitInsideTheBoxOnTheShownSheetOnly)
{
    ZeLogiqueTexte text(QStringLiteral("T"), 10, 1000, 1000, &doc);
    // The text has not been drawn, so its box runs from 999 to 1001, both limits included.
    EXPECT_TRUE(text.Point_SourisXY(999, 1001, View::Schematic));
    EXPECT_FALSE(text.Point_SourisXY(998, 1000, View::Schematic));
    doc.FeuilleEnCours = 1;
    EXPECT_FALSE(text.Point_SourisXY(1000, 1000, View::Schematic));
}

TEST_F(Texte, DrawsAboveSixPixelsAndMeasuresWhatItDraws)
{
    ZeLogiqueTexte text(QStringLiteral("HHHH"), 9, 10000, 10000, &doc);
    view.Zoom = 50; // 9 x 50 / 80 = 5 pixels: too small
    text.Tracer(view, View::Schematic);
    EXPECT_EQ(countPixels(QColor(0, 0, 0)), 0);
    // A text too small to draw is not measured either.
    EXPECT_EQ(text.StringWidth, 0);

    view.Zoom = 100; // 11 pixels
    text.Tracer(view, View::Schematic);
    EXPECT_GT(countPixels(QColor(0, 0, 0)), 20);
    EXPECT_EQ(picture.TextSize, 11);
    const int32_t width = picture.StringWidth(QStringLiteral("HHHH"));
    // At zoom 100 a pixel is 127 µm, so the stored width is the pixel width times 127. The box
    // adds 1 µm to half of it on either side.
    EXPECT_EQ(text.StringWidth, width * 127);
    EXPECT_EQ(text.XLMin, static_cast<int32_t>(10000 - text.StringWidth / 2.0 - 1.0));
    EXPECT_GT(text.StringHeight, 0);
    // The string sits centred on the centre, at pixel (78, 78).
    const QImage& img = drawn();
    // The starting limits are the wrong way round, so the first pixel with ink sets them all. What
    // remains is the rectangle round the ink.
    int minX = 200, maxX = -1, minY = 200, maxY = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // 10000 / 127 is 78.7. The ink may sit a little off the measured width, hence the margin of
    // two pixels.
    EXPECT_NEAR((minX + maxX) / 2.0, 78.7, 2.0);
    EXPECT_LT(minY, 78);
    EXPECT_LE(maxY, 78 + text.StringHeight / 127 / 2 + 1);

    // A measured text that was then shrunk keeps its last measure.
    clearPicture();
    const int32_t measured = text.StringWidth;
    view.Zoom = 50;
    text.Tracer(view, View::Schematic);
    EXPECT_EQ(text.StringWidth, measured);
}

TEST_F(Texte, PrintFontFollowsTheSizeAndTheResolution)
{
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    ZeLogiqueTexte text(QStringLiteral("#SHEET_NUM"), 10, 10000, 10000, &doc);
    text.Couche_L = 2; // sheet named "0": with every printed sheet
    Graphics g(&page);
    text.Imprimer(3, g, View::Schematic);
    // 12 x 155 = 1860 µm, or 1.86 mm, times 20 gives 37.2, cut to 37.
    EXPECT_EQ(g.TextSize, 37); // (10 + 2) x 155 µm at 20 px/mm
    g.end();
    int black = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            black += page.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(black, 30);
    // Printing must not measure: the printer's font would otherwise replace the box that hit tests
    // on the screen rely on.
    EXPECT_EQ(text.StringWidth, 0);
}
