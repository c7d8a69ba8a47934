#include "WindowTestSupport.h"

#include "board/ZeRoutageRond.h"
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace {

// The keys that change what a view shows redraw it: the user sees the
// change at once, not at the next click.
TEST(KeyTable, DeleteAndReturnRedrawWhatTheyChange)
{
    TestWindow window;
    Class_Document& document = window.document;
    document.Selectionner_InvEtat(
        document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(0, 0, 5000, 5000, &document), false));
    const auto repaints = [&] { return window.view.repaints; };

    auto before = repaints();
    window->Event_KeyDown(Keyboard::Delete);
    EXPECT_TRUE(document.Objets.empty());
    EXPECT_GT(window.view.repaintsOf(true), before[0]);
    EXPECT_GT(window.view.repaintsOf(false), before[1]);

    window->Swap(false);
    window->ActionRetardee_Preparer(320, 1, QStringLiteral("Click"), false);
    before = repaints();
    window->Event_KeyDown(Keyboard::Return);
    EXPECT_FALSE(window->CurrentAction);
    EXPECT_GT(window.view.repaintsOf(false), before[1]) << "the tool's marks leave the active view";
}

} // namespace
