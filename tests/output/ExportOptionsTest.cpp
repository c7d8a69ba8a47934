/*
 * Replays sequences of button and check box actions on ExportOptions and compares its resulting
 * state with one expected line of text. Each row of the table supplies the actions, that line, and
 * whether an error must be shown; the parameterized test starts every row from a new object. A
 * separate test reads the same object through ExportGerberControls, the interface by which an
 * export asks for its choices.
 */
#include "output/ExportOptions.h"
#include "CoreTestState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The values and enabled states in one line: format, destination, schema
// (ticked/enabled), sheet (choice/enabled), board (ticked), layers enabled.
std::string state(const ExportOptions& o)
{
    // For example "F1 D0 Sxe f0g R-g" is format 1, destination 0, schematic ticked and enabled,
    // sheet choice 0 but greyed, board unticked and layers greyed.
    return "F" + std::to_string(o.Format) + " D" + std::to_string(o.Destination) + " S" + (o.CaseSchema ? "x" : "-")
        + (o.SchemaActive ? "e" : "g") + " f" + std::to_string(o.Feuille) + (o.FeuilleActive ? "e" : "g") + " R"
        + (o.Routage ? "x" : "-") + (o.CouchesActives ? "e" : "g");
}

struct Regles {
    const char* name;
    std::vector<std::function<void(ExportOptions&)>> clicks;
    const char* expected;
    bool reported;
};

// The index is captured by value, so the returned action stays valid while the table of rows holds
// it.
const auto format = [](int32_t i) { return [i](ExportOptions& o) { o.BoutonFormat_Action(i); }; };
const auto destination = [](int32_t i) { return [i](ExportOptions& o) { o.BoutonDestination_Action(i); }; };
const auto schema = [](bool t) { return [t](ExportOptions& o) { o.CaseSchema_Action(t); }; };
const auto onBoard = [](bool t) { return [t](ExportOptions& o) { o.CaseRoutage_Action(t); }; };

class ExportOptionsRules : public ::testing::TestWithParam<Regles> { };

TEST_P(ExportOptionsRules, KeepTheChoicesConsistent)
{
    CoreTestState core;
    // It is not passed to the options, yet it collects what they report, so it has to exist before
    // the first click.
    RecordingErrorDisplay errors;
    ExportOptions options;
    for (const auto& click : GetParam().clicks)
        click(options);
    EXPECT_EQ(state(options), GetParam().expected);
    if (GetParam().reported) {
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_EQ(errors.reported(), "2 : You can't place at the same time scheme and PCB in the clipboard.\n");
    } else {
        EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    }
}

// Order matters: the same three clicks end with the sheets greyed (f0g) when destination(0) comes
// last, but enabled (f0e) when schema(true) does. With destination 0 already chosen, ticking one
// box silently unticks the other; only choosing it with both ticked reports an error.
INSTANTIATE_TEST_SUITE_P(Clicks, ExportOptionsRules,
    ::testing::Values(Regles { "Fresh", {}, "F1 D1 S-e f1e Rxe", false },
        Regles {
            "GerberUnticksAndGreysSchematic", { schema(true), onBoard(false), format(0) }, "F0 D1 S-g f1e Rxg", false },
        Regles {
            "PictureAgainLeavesSchematicUnticked", { schema(true), format(0), format(1) }, "F1 D1 S-e f1e Rxe", false },
        Regles { "ClipboardSwitchesToSelectedSheet", { onBoard(false), schema(true), destination(0) },
            "F1 D0 Sxe f0g R-g", false },
        Regles { "DocumentEnablesSheetsKeepingTheChoice",
            { onBoard(false), schema(true), destination(0), destination(1) }, "F1 D1 Sxe f0e R-g", false },
        Regles { "SchematicBoxEnablesSheetsEvenTowardsClipboard", { destination(0), onBoard(false), schema(true) },
            "F1 D0 Sxe f0e R-g", false },
        Regles { "TickingSchematicTowardsClipboardUnticksBoard", { destination(0), schema(true) }, "F1 D0 Sxe f0e R-e",
            false },
        Regles { "TickingBoardTowardsClipboardUnticksSchematic", { destination(0), schema(true), onBoard(true) },
            "F1 D0 S-e f0e Rxe", false },
        Regles { "ClipboardWithBothTickedReportsAndKeepsTheBoard", { schema(true), destination(0) },
            "F1 D0 S-e f0g Rxe", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExportOptions, AreWhatTheGerberRunReads)
{
    ExportOptions options;
    options.Couches = ExportOptions::CoucheDeTravail;
    options.Routage = false;
    // The board is unticked first and the schematic starts unticked, so this action meets no
    // conflict that would change the fields set above.
    options.BoutonDestination_Action(ExportOptions::PressePapiers);
    const ExportGerberControls& controls = options;
    EXPECT_FALSE(controls.CaseRoutage());
    EXPECT_EQ(controls.ModeCouches(), ExportOptions::CoucheDeTravail);
    EXPECT_TRUE(controls.BoutonDestination(ExportOptions::PressePapiers));
    EXPECT_FALSE(controls.BoutonDestination(ExportOptions::Document));
}

} // namespace
