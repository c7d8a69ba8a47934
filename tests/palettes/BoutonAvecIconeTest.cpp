/*
 * Presses, opens and hovers over a single palette button and checks what it sends out. The signals
 * and the tool code handed on go into one list of strings, so a comparison checks their order as
 * well as their presence. A press needs a current document to do more than toggle, which is why
 * most press tests call withDocument first.
 */
#include "PaletteTestSupport.h"

#include "core/LANGAGE.h"
#include "palettes/BoutonAvecIcone.h"

#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window declaring its chapter, holding one button, with the codes handed
// on and the events recorded in order.
class ButtonFixture : public ::testing::Test {
protected:
    ButtonFixture()
    {
        window.setWindowTitle(QStringLiteral("Test palette"));
        // The chapter is declared under the window's title, so the title has to be set before this
        // line.
        LANGAGE::Lang_DeclareWinName(window.windowTitle(), QStringLiteral("Palette"));
        button = new BoutonAvecIcone(QStringLiteral("Bouton"), QStringLiteral("Lines tool"), &window);
        button->resize(32, 32);
        // A static hook shared by all buttons. It captures this fixture, so the destructor must
        // clear it before the fixture goes away.
        BoutonAvecIcone::restoreCodeForTests
            = [this](ToolCode code) { events << QStringLiteral("code %1").arg(toolNumber(code)); };
        QObject::connect(button, &BoutonAvecIcone::Ouvrir, [this] { events << QStringLiteral("Ouvrir"); });
        QObject::connect(button, &BoutonAvecIcone::Sup_Action, [this] { events << QStringLiteral("Sup_Action"); });
    }
    ~ButtonFixture() override { BoutonAvecIcone::restoreCodeForTests = nullptr; }

    void withDocument() { state.showDocument(&document); }

    PaletteTestState state;
    Class_Document document;
    QWidget window;
    // Owned by window, its parent, which deletes it.
    BoutonAvecIcone* button = nullptr;
    QStringList events;
};

TEST_F(ButtonFixture, PressRaisesSupActionThenHandsTheCodeOn)
{
    withDocument();
    button->ActionAFaire = ToolCode::SchematicLine;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({ "Sup_Action", "code 101" }));
}

TEST_F(ButtonFixture, CodeSetInSupActionIsHandedOnBySamePress)
{
    withDocument();
    button->ActionAFaire = ToolCode::BusEntrySlash;
    // Connected after the recording slot, so it runs second on the same signal. The press must
    // read ActionAFaire after the signal: 114 is handed on, not the code set above.
    QObject::connect(
        button, &BoutonAvecIcone::Sup_Action, [this] { button->ActionAFaire = ToolCode::BusEntryBackslash; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({ "Sup_Action", "code 114" }));
}

TEST_F(ButtonFixture, CodeZeroRaisesOnlySupAction)
{
    withDocument();
    // ActionAFaire keeps its starting value, so no "code" entry may follow.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({ "Sup_Action" }));
}

TEST_F(ButtonFixture, WithoutDocumentOnlyTheToggleChanges)
{
    // Qt toggles a checkable button on a click by itself, and that must still work when the
    // palette action is held back.
    button->setCheckable(true);
    button->ActionAFaire = ToolCode::Bus;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(button->isChecked());
}

TEST_F(ButtonFixture, OpenTranslatesInTheWindowChapterBeforeOuvrir)
{
    button->openItem();
    // The button finds its chapter through the window it sits in: the title "Test palette" leads
    // to "Palette".
    EXPECT_EQ(button->WinName, QStringLiteral("Palette"));
    EXPECT_EQ(events, QStringList({ "Ouvrir" }));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Lines tool"));
}

TEST_F(ButtonFixture, MouseOverShowsTheDescriptionOnTheStatusLine)
{
    RecordingStatusLine line;
    button->openItem();
    // With the comments setting on, entering replaces "before" by the description; with it off,
    // "before" stays. Leaving empties the line in both cases.
    for (const bool help : { true, false }) {
        state.globals.set(Variables::AfficherCommentaires, help);
        line.current = QStringLiteral("before");
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // sendEvent delivers the event before it returns, so the line can be checked at once
        // without moving a real pointer.
        QCoreApplication::sendEvent(button, &enter);
        EXPECT_EQ(line.current, help ? QStringLiteral("Lines tool") : QStringLiteral("before"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        EXPECT_EQ(line.current, QString());
    }
}

} // namespace
