/*
 * Checks the tables of numbered pictures and cursors: each number yields a piece, repeated calls
 * return the same object, and the named functions lead to entries of the same tables. It also
 * checks transparency and cursor hot spots, and draws all pieces on one sheet for checking by eye.
 */
#include "widgets/Pictures.h"
#include "widgets/Icones.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>

TEST(Pictures, EveryNumberHasItsPictureAndTwoCallsGiveTheSameObject)
{
    ASSERT_EQ(Pictures::pictureNumbers().size(), 60u);
    for (int number : Pictures::pictureNumbers()) {
        const QPixmap& first = Pictures::picture(number);
        EXPECT_FALSE(first.isNull()) << number;
        // Compares addresses, not contents: callers may keep the reference, as a second call makes
        // no new pixmap.
        EXPECT_EQ(&first, &Pictures::picture(number)) << number;
    }
    // A number that is not in the table gives a null pixmap rather than an error.
    EXPECT_TRUE(Pictures::picture(175).isNull());
    EXPECT_EQ(&IconeStop(), &Pictures::picture(174));
}

TEST(Pictures, NamesWithANumberFetchThePictureOfTheTable)
{
    EXPECT_EQ(&pict3163(), &Pictures::picture(202));
    EXPECT_EQ(&pict3134(), &Pictures::picture(228));
    EXPECT_EQ(&bouton_PCB(), &Pictures::picture(234));
    EXPECT_EQ(pict3163().size(), QSize(16, 16));
    EXPECT_EQ(aboutV4().size(), QSize(415, 115));
    // Picture 168 and cursor 168 are two pieces.
    EXPECT_NE(Pictures::picture(168).toImage(), CurseurMain().pixmap().toImage());
}

// White is see-through in every picture but the six drawn opaque.
TEST(Pictures, OnlyTheOpaqueSixKeepTheirWhite)
{
    std::set<int> opaque;
    for (int number : Pictures::pictureNumbers()) {
        const QImage image = Pictures::picture(number).toImage();
        // The top left pixel stands for the whole picture, which works as long as that corner is
        // white in the picture's source.
        const bool cornerShows = image.pixelColor(0, 0).alpha() == 255;
        if (!Pictures::isTransparent(number))
            opaque.insert(number);
        EXPECT_EQ(cornerShows, !Pictures::isTransparent(number)) << number;
    }
    EXPECT_EQ(opaque, std::set<int>({ 168, 169, 170, 174, 182, 231 }));
}

TEST(Pictures, CursorsAreKeptAndPointAtTheirHotSpot)
{
    ASSERT_EQ(Pictures::cursorNumbers().size(), 9u);
    for (int number : Pictures::cursorNumbers()) {
        const QCursor& cursor = Pictures::cursor(number);
        EXPECT_EQ(&cursor, &Pictures::cursor(number)) << number;
        EXPECT_FALSE(cursor.pixmap().isNull()) << number;
        EXPECT_EQ(cursor.hotSpot(), Pictures::hotSpot(number)) << number;
    }
    EXPECT_EQ(&CurseurCible(), &Pictures::cursor(174));
    EXPECT_EQ(CurseurConstruire().hotSpot(), QPoint(15, 15));
}

// Every picture and cursor on one sheet, with its number, for a person to
// look at: contact-sheet/pictures.png in the build folder.
TEST(Pictures, ContactSheetIsWrittenInTheBuildFolder)
{
    const int cell = 120, columns = 8;
    const auto count = static_cast<int>(Pictures::pictureNumbers().size() + Pictures::cursorNumbers().size());
    // Rounds the number of rows up: 60 pictures and 9 cursors make (69 + 7) / 8 = 9 rows, so the
    // sheet is 960 by 1080 pixels.
    QImage sheet(columns * cell, (count + columns - 1) / columns * cell, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    int index = 0;
    const auto place = [&](const QPixmap& picture, const QString& label) {
        const QRect box((index % columns) * cell, (index / columns) * cell, cell, cell);
        // Only pieces wider than 112 pixels are shrunk, such as the 415 pixel wide aboutV4; small
        // icons keep their true pixels.
        const QPixmap shown = picture.width() > cell - 8 ? picture.scaledToWidth(cell - 8) : picture;
        // Centred, then raised by 8 pixels to leave room for the label at the bottom of the cell.
        painter.drawPixmap(box.center() - QPoint(shown.width() / 2, shown.height() / 2 + 8), shown);
        painter.drawText(box.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, label);
        ++index;
    };
    for (int number : Pictures::pictureNumbers())
        place(Pictures::picture(number), QStringLiteral("picture %1").arg(number));
    for (int number : Pictures::cursorNumbers())
        place(Pictures::cursor(number).pixmap(), QStringLiteral("cursor %1").arg(number));
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../contact-sheet/");
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("pictures.png")));
}
