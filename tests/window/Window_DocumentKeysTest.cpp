#include "WindowTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutageRond.h"
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace {

// The keys that change what a view shows redraw it: the user sees the
// change at once, not at the next click. Delete works on a selection in
// both views; Return and Escape end the tool running in the board view.
struct RedrawCase {
    const char* name;
    int32_t key;
    bool toolRunning;
    bool bothViews;
};

class KeyRedraw : public ::testing::TestWithParam<RedrawCase> { };

TEST_P(KeyRedraw, RedrawsWhatTheKeyChanged)
{
    const RedrawCase& c = GetParam();
    TestWindow window;
    Class_Document& document = window.document;
    document.Selectionner_InvEtat(
        document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(0, 0, 5000, 5000, &document), false));
    window->Swap(View::Board);
    if (c.toolRunning) {
        document.Selection_Desselectionner();
        window->ActionRetardee_Preparer(DelayedAction::Rotate90, 1, QStringLiteral("Click"), View::Board);
    }
    const auto before = window.view.repaints;
    window->Event_KeyDown(c.key);
    if (c.toolRunning)
        EXPECT_FALSE(window->tools().CurrentAction) << "the tool still runs";
    else
        EXPECT_TRUE(document.Objets.empty()) << "nothing deleted";
    EXPECT_GT(window.view.repaintsOf(View::Board), before[1]) << "the board view keeps what the key removed";
    if (c.bothViews)
        EXPECT_GT(window.view.repaintsOf(View::Schematic), before[0])
            << "the schematic view keeps what the key removed";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyRedraw,
    ::testing::Values(RedrawCase { "Delete", Keyboard::Delete, false, true },
        RedrawCase { "Return", Keyboard::Return, true, false }, RedrawCase { "Escape", Keyboard::Escape, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
