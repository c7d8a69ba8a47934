/*
 * Drives the About window and its parts, the links and the scrolling credits, and compares what
 * they show and do with fixed values. The fixture points Variables::DossierData at a temporary
 * folder, so a test that wants credits writes about.txt there before it builds the window. The
 * scrolling tests stop the window's timer and call Moove themselves, then read the position from
 * Defile and the drawn frame from Fond. The last test runs the application's start, where the
 * modal window holds up the rest until its button is clicked.
 */
#include "AppTestState.h"

#include "app/CreditMaster.h"
#include "app/FenetreAPropos.h"
#include "app/LienInternet.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AboutWindow : public ::testing::Test {
protected:
    // The member app is built before this body runs, so its data folder already exists when the
    // path is taken.
    AboutWindow() { Variables::DossierData = app.core.data.path(); }

    // Call this before building a FenetreAPropos: the tests that need credits write them first,
    // then open the window.
    void writeCredits(const QByteArray& text) { app.core.data.write(QStringLiteral("about.txt"), text); }

    AppTestState app;
};

QColor colourOf(const LienInternet& label)
{
    return label.currentColour();
}

// Every row of the frame between the fades, as the count of dark pixels.
int darkPixels(const QImage& frame)
{
    int count = 0;
    // With a fade of 10 rows and a frame of 115, this counts rows 11 to 103. The faded rows are
    // left out because qGray ignores alpha, so a transparent pixel stored as zero would count as
    // dark. A null image has height 0, so the loop never runs and the count is 0.
    for (int y = CreditMaster::ProfondeurFondu + 1; y < frame.height() - CreditMaster::ProfondeurFondu - 1; ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += qGray(frame.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

} // namespace

TEST_F(AboutWindow, ShowsItsTextsAndLinks)
{
    FenetreAPropos window;
    EXPECT_EQ(window.windowTitle(), "About ONDES");
    EXPECT_EQ(window.size(), QSize(450, 332));
    EXPECT_TRUE(window.isModal());
    EXPECT_EQ(window.PushButton1->text(), "OK");
    EXPECT_TRUE(window.PushButton1->isDefault());
    EXPECT_EQ(window.LienURL->text(), "ONDES Webpage");
    EXPECT_EQ(window.LienMail->text(), "E-mail me");
    EXPECT_EQ(window.LienURL->Lien, "https://example.org/ondes");
    EXPECT_EQ(window.LienMail->Lien, "mailto:ondes-errors@example.org");
    EXPECT_EQ(window.LienURL->WinName, "WindowAbout");
    EXPECT_EQ(colourOf(*window.LienURL), QColor(0, 0, 255));
    EXPECT_FALSE(window.ImageWell1->pixmap().isNull());
    EXPECT_TRUE(window.Timer_Pour_Cadre.isActive());
    EXPECT_EQ(window.Timer_Pour_Cadre.interval(), 30);
}

TEST_F(AboutWindow, OpensOnlyWebAndMailAddresses)
{
    const std::vector<std::pair<QString, bool>> cases { { "https://example.org/ondes", true },
        { "http://example.org/", true }, { "mailto:ondes-errors@example.org", true }, { "ftp://example.org/f", false },
        { "file:///etc/passwd", false }, { "javascript:alert(1)", false }, { "", false }, { "https://", false },
        { "mailto:", false }, { "not a url", false } };
    for (const auto& [address, opens] : cases) {
        // The recorded addresses are emptied for each case, so the size below is 1 or 0 for this
        // address alone.
        app.core.services.urls.clear();
        EXPECT_EQ(LienInternet::Ouvrir(address), opens) << address.toStdString();
        EXPECT_EQ(app.core.services.urls.size(), opens ? 1 : 0) << address.toStdString();
    }
}

TEST_F(AboutWindow, ALinkOpensOnThePressAndChangesColour)
{
    FenetreAPropos window;
    window.show();
    LienInternet& link = *window.LienMail;
    // The enter and leave events are sent by hand, which needs no real pointer. sendEvent delivers
    // them before it returns, so the colour can be read on the next line.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&link, &enter);
    EXPECT_EQ(colourOf(link), QColor(0, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_EQ(colourOf(link), QColor(0, 0, 255));

    // The address is recorded before any release is sent, which shows that the press alone opens
    // the link. The release only brings back the blue.
    QTest::mousePress(&link, Qt::LeftButton);
    EXPECT_EQ(app.core.services.urls, QStringList { "mailto:ondes-errors@example.org" });
    EXPECT_EQ(colourOf(link), QColor(0, 0, 0));
    QTest::mouseRelease(&link, Qt::LeftButton);
    EXPECT_EQ(colourOf(link), QColor(0, 0, 255));

    // Lien is read at the time of the press, so changing it on a live label takes effect. The list
    // still holds the mail address from the first press, hence a size of 1 and not 0.
    link.Lien = QStringLiteral("ftp://example.org/file");
    QTest::mousePress(&link, Qt::LeftButton);
    EXPECT_EQ(app.core.services.urls.size(), 1) << "an ftp link is refused";
}

TEST_F(AboutWindow, TheMaskFadesTheTopAndBottomTenRows)
{
    FenetreAPropos window;
    const QImage& mask = window.cadre_credis->PictMask;
    ASSERT_EQ(mask.size(), QSize(415, 115));
    // The level falls from 255 to 0 over rows 0 to 10 and climbs back over rows 104 to 114, with
    // fractions dropped. Row 1 gives 255 * 9 / 10 = 229.5, so 229; row 109 gives 255 * 5 / 10 =
    // 127.5, so 127; row 110 gives 255 * 6 / 10 = 153.
    const std::vector<std::pair<int, int>> rows { { 0, 255 }, { 1, 229 }, { 5, 127 }, { 10, 0 }, { 57, 0 }, { 104, 0 },
        { 109, 127 }, { 110, 153 }, { 114, 255 } };
    for (const auto& [row, level] : rows) {
        EXPECT_EQ(qRed(mask.pixel(0, row)), level) << row;
        EXPECT_EQ(qRed(mask.pixel(414, row)), level) << row;
    }
}

TEST_F(AboutWindow, TheCreditsScrollUpAndStartAgainFromBelow)
{
    writeCredits("ONDES\nline two\n\nline four\n");
    FenetreAPropos window;
    // With the timer stopped, Defile changes only through the calls below, which the step count
    // relies on.
    window.Timer_Pour_Cadre.stop();
    CreditMaster& credits = *window.cadre_credis;
    const int H = credits.height();
    const int T = credits.PictText.height();
    // The text has to be taller than this so that, with its top near row 20, it reaches well into
    // the rows darkPixels looks at.
    ASSERT_GT(T, 40);
    EXPECT_EQ(credits.Defile, H);

    credits.Moove(1);
    EXPECT_EQ(darkPixels(credits.Fond), 0) << "the first frame shows only the background";
    EXPECT_EQ(credits.Defile, H - 1);
    // Defile goes from H - 1 down to 20 here, which takes H - 21 steps. For H = 115 that is 94.
    while (credits.Defile > 20)
        credits.Moove(1);
    credits.Moove(1);
    EXPECT_GT(darkPixels(credits.Fond), 20) << "the text shows in the middle";
    // Row 0 of the mask is 255 and gives a transparent pixel; row 50 has level 0 and stays opaque.
    EXPECT_EQ(qAlpha(credits.Fond.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(credits.Fond.pixel(0, 50)), 255);
    credits.Fond.save(QStringLiteral("about_credits_frame.png"));

    // Counts the calls made so far: the first one, the H - 21 of the loop and the one after it.
    // For H = 115 that is 96, which leaves Defile at 19.
    int steps = 1 + (H - 21) + 1;
    while (credits.Defile != H) {
        credits.Moove(1);
        ++steps;
    }
    // H steps bring the top of the text to row 0 and T more carry it out above. The step that
    // would reach -T puts Defile back to H itself, so the restart costs no extra step.
    EXPECT_EQ(steps, H + T) << "one cycle is H + T steps";
    credits.Moove(0);
    EXPECT_EQ(credits.Defile, H) << "a step of 0 freezes the text";
    // A negative step is subtracted like the others: H - (-5) = H + 5. The restart belongs to the
    // upper end only.
    credits.Moove(-5);
    EXPECT_EQ(credits.Defile, H + 5) << "moving down never restarts";
}

TEST_F(AboutWindow, TheBandShowsThroughTheFadeOnTheWindowPicture)
{
    writeCredits("ONDES");
    FenetreAPropos window;
    window.Timer_Pour_Cadre.stop();
    window.show();
    window.cadre_credis->Moove(1);
    const QImage picture = window.grab().toImage();
    picture.save(QStringLiteral("about_window.png"));
    // The credits begin at x 16, y 167 of the window, so this is column 100 of their row 0. The
    // coordinates are used directly as picture pixels, which holds at a device pixel ratio of 1.
    const QPoint topOfCredits(16 + 100, 167);
    EXPECT_EQ(QColor(picture.pixel(topOfCredits)), QColor(255, 240, 197)) << "white mask row: the band";
    EXPECT_EQ(QColor(picture.pixel(16 + 100, 167 + 50)), QColor(255, 255, 255)) << "middle: the background";
    // x 5 lies left of the credits, so this reads the band itself, the same colour that came
    // through the faded row.
    EXPECT_EQ(QColor(picture.pixel(5, 200)), QColor(255, 240, 197));
    EXPECT_EQ(QColor(picture.pixel(200, 154)), QColor(0, 0, 0)) << "the band's top line";
}

TEST_F(AboutWindow, MissingOrEmptyCreditsShowABlankBand)
{
    // The missing file has to come first, since the empty one written on the second pass stays in
    // the folder.
    for (const bool present : { false, true }) {
        if (present)
            writeCredits("");
        FenetreAPropos window;
        CreditMaster& credits = *window.cadre_credis;
        // 200 steps are more than the 115 rows of the frame, so the position crosses all of it.
        for (int step = 0; step < 200; ++step) {
            credits.Moove(1);
            ASSERT_EQ(darkPixels(credits.Fond), 0) << present << " step " << step;
        }
    }
}

TEST_F(AboutWindow, NothingMovesBeforeConfig)
{
    CreditMaster credits;
    credits.resize(100, 50);
    credits.Event_Open();
    credits.Moove(1);
    credits.RestartAtEnd();
    // 50 is the height given by resize; a step that counted would have left 49.
    EXPECT_EQ(credits.Defile, 50);
    EXPECT_TRUE(credits.Fond.isNull());
}

TEST_F(AboutWindow, TheShadowIsDrawnOnlyWhenAsked)
{
    CreditMaster credits;
    credits.resize(200, 60);
    // The text is black on white and the shadow is pure blue, so a pixel of exactly that blue can
    // only come from the shadow. Blended edge pixels do not match and are not counted.
    const auto blueText = [&](bool shadow, int distance) {
        credits.Config(QStringLiteral("WWWW"), shadow, distance, 2.0, 2.0, QColor(0, 0, 255), QStringLiteral("System"),
            12, QColor(0, 0, 0), QColor(255, 255, 255));
        int blue = 0;
        for (int y = 0; y < credits.PictText.height(); ++y)
            for (int x = 0; x < credits.PictText.width(); ++x)
                blue += credits.PictText.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
        return blue;
    };
    EXPECT_EQ(blueText(false, 2), 0);
    EXPECT_GT(blueText(true, 2), 0);
    EXPECT_EQ(blueText(true, 0), 0) << "at distance 0 the shadow lies under the text";
}

TEST_F(AboutWindow, EveryOpeningStartsTheCreditsFromBelow)
{
    writeCredits("ONDES");
    // The first window is destroyed at the end of its pass, so the second pass checks a fresh
    // opening. Calling the timer's action directly stands for one tick, without waiting 30 ms.
    for (int opening = 0; opening < 2; ++opening) {
        FenetreAPropos window;
        EXPECT_EQ(window.cadre_credis->Defile, 115);
        window.Timer_Pour_Cadre_Action();
        EXPECT_EQ(window.cadre_credis->Defile, 114);
    }
}

TEST_F(AboutWindow, AtTheFirstStartTheModalWindowComesBeforeThePalettes)
{
    AppHooks::get().showAbout = [] { FenetreAPropos::Montrer(); };
    QStringList seen;
    // This must be armed before Event_Open, which does not return while the modal window is up.
    // The timer then fires inside that window's own event loop.
    QTimer::singleShot(50, [&] {
        auto* modal = qobject_cast<FenetreAPropos*>(QApplication::activeModalWidget());
        seen << (modal != nullptr && modal == FenetreAPropos::instance() ? "modal About" : "no About");
        // Copies the log as it stands while the window is open. The expected list holds "modal
        // About" alone, so no palette may have been logged yet.
        seen << app.log;
        // The click closes the window and lets Event_Open go on to the palettes.
        if (modal != nullptr)
            QTest::mouseClick(modal->PushButton1, Qt::LeftButton);
    });
    App::Event_Open();
    EXPECT_EQ(seen, QStringList { "modal About" });
    EXPECT_EQ(FenetreAPropos::instance(), nullptr);
    // first() needs a list that is not empty, so this has to stop the test beforehand.
    ASSERT_FALSE(app.log.isEmpty());
    EXPECT_EQ(app.log.first(), "ToolPalette");
}
