/*
 * Drives the text tools through the window and checks how a typed text ending in #++ becomes a
 * series of numbered texts. Arming a schematic text or bus entry asks for the text unless NextText
 * already holds the next one; a click places the pending text and arms the same tool again with
 * the following number. After a click the pending number is therefore one past the last one
 * placed, and NextText two past it. Cancelling empties NextText, which ends the series, and
 * placedTexts reads the results back from the document.
 */
#include "ToolEngineFixture.h"

#include "board/ZeRoutageNewTexte.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueTexte.h"

namespace {

using TextSeries = ToolEngineTest;

// The texts in document order, joined by spaces.
std::string placedTexts(const Class_Document& doc)
{
    QStringList texts;
    for (const auto& object : doc.Objets) {
        if (auto* text = dynamic_cast<const ZeLogiqueTexte*>(object.get()))
            texts << text->Texte;
        else if (auto* entry = dynamic_cast<const ZeLogiqueIOBus*>(object.get()))
            texts << entry->IO_Ref;
        else if (auto* board = dynamic_cast<const ZeRoutageNewTexte*>(object.get()))
            texts << board->Texte;
    }
    return texts.join(u' ').toStdString();
}

TEST_F(TextSeries, NumberedTextsFollowOneAnotherWithoutAPrompt)
{
    asks.answers = { QStringLiteral("1#++") };
    window.Action_Preparer(ToolCode::SchematicText);
    EXPECT_EQ(tool().MouseCursor, CursorShape::BlancPlus);
    EXPECT_TRUE(tool().Repeter);
    EXPECT_EQ(window.tools().NextText, "2#++");
    click(0, 0);
    click(0, 2000);
    click(0, 4000);
    EXPECT_EQ(placedTexts(doc), "1 2 3");
    EXPECT_EQ(asks.asked.size(), 1);
    // Three clicks placed 1, 2 and 3; the tool armed by the third already holds 4, so the stored
    // next text is 5.
    EXPECT_EQ(window.tools().NextText, "5#++");
    window.Action_Preparer(ToolCode::CancelTool);
    EXPECT_EQ(window.tools().NextText, "");
    EXPECT_FALSE(window.tools().CurrentAction);
}

TEST_F(TextSeries, TheNumberIsTheLeadingNumberOfTheText)
{
    struct Case {
        const char* typed;
        const char* placed;
    };
    // A text without a leading number counts from 0, and a decimal gives only its whole part, so
    // 2.5 starts at 2. The minus sign belongs to the number: -2 is followed by -1. The last row
    // ends on 2^63 - 1, the largest signed 64-bit value.
    const Case cases[] = {
        { "R#++", "0 1" },
        { "#++", "0 1" },
        { "-2#++", "-2 -1" },
        { "2.5#++", "2 3" },
        { "9223372036854775806#++", "9223372036854775806 9223372036854775807" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // placedTexts reads the whole document, so the texts of the previous case must go first.
        doc.Selectionner_Tout(true, true);
        doc.Selection_Supprimer();
        asks.answers = { QString::fromLatin1(c.typed) };
        window.Action_Preparer(ToolCode::SchematicText);
        click(0, 0);
        click(0, 2000);
        EXPECT_EQ(placedTexts(doc), c.placed);
        // Without the cancel, NextText would carry this series into the next case, whose typed
        // text would not be asked for.
        window.Action_Preparer(ToolCode::CancelTool);
    }
}

TEST_F(TextSeries, APlainTextIsPlacedOnce)
{
    asks.answers = { QStringLiteral("7") };
    window.Action_Preparer(ToolCode::SchematicText);
    EXPECT_EQ(tool().MouseCursor, CursorShape::Construire);
    EXPECT_FALSE(tool().Repeter);
    click(0, 0);
    EXPECT_EQ(placedTexts(doc), "7");
    EXPECT_FALSE(window.tools().CurrentAction);
    EXPECT_EQ(window.tools().NextText, "");
}

TEST_F(TextSeries, TheSeriesCarriesOverToTheOtherTextTools)
{
    asks.answers = { QStringLiteral("12#++") };
    window.Action_Preparer(ToolCode::SchematicText);
    click(0, 0);
    // The click on 12 left a tool pending with 13; the bus entry takes over that same 13 instead
    // of moving on to 14.
    window.Action_Preparer(ToolCode::BusEntrySlash);
    click(2000, 0);
    EXPECT_EQ(placedTexts(doc), "12 13");
    EXPECT_EQ(asks.asked, QStringList { "Enter your text. | Creating text" });
    EXPECT_EQ(window.tools().NextText, "15#++");
}

TEST_F(TextSeries, ThePromptsOfTheTextTools)
{
    window.Action_Preparer(ToolCode::BoardText);
    window.Action_Preparer(ToolCode::BusEntryBackslash);
    EXPECT_EQ(asks.asked,
        (QStringList { "Enter your text. | Creating text", "Enter your I/O Bus Name. | Creating I/O BUS" }));
}

TEST_F(TextSeries, SpaceAfterANumberedTextSkipsNoNumber)
{
    asks.answers = { QStringLiteral("1#++") };
    window.Action_Preparer(ToolCode::SchematicText);
    move(0, 0);
    window.Action_Repeter();
    move(0, 2000);
    window.Action_Repeter();
    click(0, 4000);
    EXPECT_EQ(placedTexts(doc), "1 2 3");
}

TEST_F(TextSeries, APropertyChangeRebuildsThePendingTextWithTheSameNumber)
{
    asks.answers = { QStringLiteral("4#++") };
    window.Action_Preparer(ToolCode::SchematicText);
    click(0, 0);
    // The pending tool holds 5, and rebuilding it twice must not use up a number.
    window.Action_ChangeProperties();
    window.Action_ChangeProperties();
    click(0, 2000);
    EXPECT_EQ(placedTexts(doc), "4 5");
}

TEST_F(TextSeries, APropertyChangeOnAPlainTextAsksAgain)
{
    asks.answers = { QStringLiteral("A"), QStringLiteral("B") };
    window.Action_Preparer(ToolCode::BoardText);
    window.Action_ChangeProperties();
    EXPECT_EQ(asks.asked.size(), 2);
    click(0, 0);
    EXPECT_EQ(placedTexts(doc), "B");
}

TEST_F(TextSeries, ACancelledPromptArmsNothingAndRepeatAsksAgain)
{
    window.Action_Preparer(ToolCode::Wire);
    const ActionClass* running = window.tools().CurrentAction.get();
    window.Action_Preparer(ToolCode::SchematicText);
    EXPECT_EQ(window.tools().CurrentAction.get(), running) << "the tool in progress stays";
    // The text tool was stored as the last tool although its prompt was cancelled, so repeating
    // prompts again instead of arming a wire.
    window.Action_Preparer(ToolCode::RepeatLast);
    EXPECT_EQ(asks.asked.size(), 2);
}

TEST_F(TextSeries, TheBusToolAlwaysAsksAndLeavesTheSeries)
{
    // A waiting series is planted first: the bus prompts in spite of it and must not consume it.
    window.tools().NextText = QStringLiteral("3#++");
    asks.answers = { QStringLiteral("ADDR") };
    window.Action_Preparer(ToolCode::Bus);
    EXPECT_EQ(asks.asked, QStringList { "Enter the bus name. | Creating BUS" });
    EXPECT_EQ(window.tools().NextText, "3#++");
    EXPECT_EQ(status.current, "Enter the bus name.");
}

} // namespace
