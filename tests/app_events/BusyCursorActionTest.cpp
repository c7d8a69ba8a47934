#include "BoardInTheProgram.h"

#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The board with the ratsnest shown, everything selected; the busy cursor's
// clock moves by a given step at each read, as a long action reads it.
class BusyCursorOnAnAction : public BoardInTheProgram, public ::testing::WithParamInterface<int64_t> {
protected:
    BusyCursorOnAnAction()
        : BoardInTheProgram(false, true)
    {
    }
    ~BusyCursorOnAnAction() override { BusyCursor::setClockForTests({}); }

    int64_t clock = 0;
};

// A duplicate of the whole board, timed by the clock: the pointer shows the
// busy cursor once the action has run half a second, until the action ends,
// the nets palette's rebuild at its end included.
TEST_P(BusyCursorOnAnAction, ALongDuplicateShowsTheBusyCursorUntilItEnds)
{
    DocumentMainWindow* window = windowInFront();
    ASSERT_NE(window, nullptr);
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
