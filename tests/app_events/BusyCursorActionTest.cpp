#include "AppTestState.h"

#include "board_generator/BoardGenerator.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PalettePotentiels.h"
#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A generated board open in its window with the ratsnest and the nets
// palette shown, everything selected; the busy cursor's clock moves by a
// given step at each read, as a long action reads it.
class BusyCursorOnAnAction : public ::testing::TestWithParam<int64_t> {
protected:
    BusyCursorOnAnAction()
    {
        App::installPalettes();
        globals.set(Variables::Voir_Fen_Potentiel, true);
        globals.set(Variables::VoirChevelu, true);
        AppHooks::get().showToolPalette();
        AppHooks::get().showNetsPalette();
        BoardGenerator::Options options;
        options.columns = 8;
        options.rowGroups = 1;
        app.core.data.write(QStringLiteral("board.OND"), BoardGenerator(options).build().document->fileBytes());
        App::OuvrirDocument(app.core.data.file(QStringLiteral("board.OND")), nullptr, true);
    }
    ~BusyCursorOnAnAction() override
    {
        BusyCursor::setClockForTests({});
        delete PalettePotentiels::existing();
        delete Palette::existing();
    }

    static Class_Document& document() { return *OpenDocuments::current(); }

    AppTestState app;
    DocumentWindows windows;
    GlobalsGuard globals;
    int64_t clock = 0;
};

// A duplicate of the whole board, timed by the clock: the pointer shows the
// busy cursor once the action has run half a second, until the action ends,
// the nets palette's rebuild at its end included.
TEST_P(BusyCursorOnAnAction, ALongDuplicateShowsTheBusyCursorUntilItEnds)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenDocuments::count() == 1 && !document().Electric_Potentiels.empty(); }));
    DocumentMainWindow* window = DocumentWindows::of(document());
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    const int64_t step = GetParam();
    BusyCursor::setClockForTests([this, step] { return clock += step; });
    bool busyAtTheEnd = false;
    QObject::connect(PalettePotentiels::existing()->ListeModel, &QAbstractItemModel::modelReset, [&busyAtTheEnd] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyAtTheEnd = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    });
    QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(document().Objets.size(), document().ObjetsSelectionnes.size() * 2);
    EXPECT_EQ(busyAtTheEnd, step > 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A step of 0: the action takes no time, the pointer stays as it is.
INSTANTIATE_TEST_SUITE_P(ClockSteps, BusyCursorOnAnAction, ::testing::Values(int64_t { 0 }, int64_t { 20 }),
    [](const ::testing::TestParamInfo<int64_t>& info) { return info.param > 0 ? "long" : "short"; });

} // namespace
