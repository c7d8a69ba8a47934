/*
 * Drives the tool palette through its real buttons and menus, looking each up by name, and checks
 * what a press or a menu choice leaves behind. A button's effect arrives along one of two paths: a
 * tool code, which a static hook appends to the fixture's list, or a global setting, which the
 * test reads straight from Variables. The fixture makes its document current before it takes the
 * palette, and clears the hooks when it ends because they are static and outlive it. Menus are
 * never popped up: their actions are triggered and their signals emitted directly.
 */
#include "PaletteTestSupport.h"
#include "ToolCodePrinters.h"
#include "core/View.h"

#include "palettes/BoutonAvecIcone.h"
#include "palettes/ChoixCouleur.h"
#include "palettes/Palette.h"
#include "palettes/ToolPaletteModel.h"
#include "schematic/ZeLogiqueTexte.h"

#include "ports/DocumentWindow.h"

#include <QDir>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The tool palette with a document current and the codes its buttons hand on.
class ToolPaletteFixture : public ::testing::Test {
protected:
    // The document is made current and the hook is in place before the palette is taken, so codes
    // handed on from then on land in the list.
    ToolPaletteFixture()
    {
        state.showDocument(&document);
        BoutonAvecIcone::restoreCodeForTests = [this](ToolCode code) { codes.push_back(code); };
        palette = Palette::instance();
    }
    // The hook holds a pointer to this fixture, so it must be emptied before the fixture is gone.
    // The colour chooser is reset here as well, since only one test sets it and a later test must
    // not inherit its answer.
    ~ToolPaletteFixture() override
    {
        delete palette;
        BoutonAvecIcone::restoreCodeForTests = nullptr;
        ChoixCouleur::chooseForTests = nullptr;
    }

    // The result of the lookup is dereferenced without a check, so the name must be one the
    // palette holds.
    BoutonAvecIcone& bouton(const char* name) { return *palette->bouton(QLatin1String(name)); }
    // Chooses a row of a button's menu as the user does.
    void choose(const char* name, int row) { bouton(name).ensureRowsMenu()->actions().at(row)->trigger(); }
    // Emits the signal that Qt sends just before a menu appears. The pad shape menu reads its
    // folder in answer to it, so tests that change the folder call this before they look at the
    // rows.
    void openMenu(const char* name) { emit bouton(name).ensureRowsMenu()->aboutToShow(); }
    QStringList rowList(const char* name)
    {
        QStringList rows;
        for (const QAction* action : bouton(name).ensureRowsMenu()->actions())
            rows << action->text();
        return rows;
    }

    PaletteTestState state;
    Class_Document document;
    Palette* palette = nullptr;
    std::vector<ToolCode> codes;
};

// What a press of each button does: the code handed on, and the setting it
// changes when it has one.
struct Press {
    const char* button;
    // Empty for a button that changes a setting: the press must then hand on no code at all.
    std::vector<ToolCode> codes;
    // Null for a button that hands on a code.
    bool* setting = nullptr;
};

TEST_F(ToolPaletteFixture, EveryControlHandsItsCodeOrSetting)
{
    const std::vector<Press> presses {
        { "BoutonScrollerMain", { ToolCode::HandScroll } },
        { "Boutonfleche", { ToolCode::CancelTool } },
        { "BoutonPipette", { ToolCode::Pipette } },
        { "boutonrefaire1", { ToolCode::Measure } },
        { "boutonrefaire", { ToolCode::RepeatLast } },
        { "BoutLogicLien", { ToolCode::Link } },
        { "BoutLLiaison", { ToolCode::Wire } },
        { "BoutLNoeud", { ToolCode::Junction } },
        { "BoutonBus", { ToolCode::Bus } },
        { "BoutonBusIO", { ToolCode::BusEntrySlash } },
        { "BoutonLogiqueLigne", { ToolCode::SchematicLine } },
        { "BoutLogicRectangle", { ToolCode::SchematicRectangle } },
        { "BoutLogicPolygone", { ToolCode::SchematicPolygon } },
        { "BoutonLOval", { ToolCode::SchematicOval } },
        { "BoutLogicTexte", { ToolCode::SchematicText } },
        { "BoutRoutPiste", { ToolCode::Track } },
        { "BoutRoutPastille", { ToolCode::Pad } },
        { "BoutRoutRectangle", { ToolCode::BoardRectangle } },
        { "BoutRoutPolygone", { ToolCode::BoardPolygon } },
        { "BoutRoutOval", { ToolCode::BoardOval } },
        { "BoutonRoutTexte", { ToolCode::BoardText } },
        { "BoutonBiseauter2", { ToolCode::BevelCorner } },
        { "FormePleineBTN", {}, &Variables::FormePleine },
        { "Bouton_Orthogonal", {}, &Variables::Orthogonalite },
    };
    for (const Press& press : presses) {
        codes.clear();
        // The value before the press is kept so that the check is for a change, whichever way the
        // setting stood. The null test comes first, which keeps the pointer from being followed
        // for plain tool buttons.
        const bool before = press.setting != nullptr && *press.setting;
        bouton(press.button).click();
        EXPECT_EQ(codes, press.codes) << press.button;
        if (press.setting != nullptr) {
            EXPECT_NE(*press.setting, before) << press.button;
        }
    }
}

TEST_F(ToolPaletteFixture, StatusLineIsTheMessageField)
{
    // The palette itself serves as the current status line, which is how a global message reaches
    // its text field.
    EXPECT_EQ(StatusLine::current(), palette);
    MethodesGlobales::Message(QStringLiteral("Click the second point"));
    EXPECT_EQ(palette->CadreMessage->toPlainText(), QStringLiteral("Click the second point"));
    MethodesGlobales::MessageEffacer();
    EXPECT_EQ(palette->text(), QString());
}

TEST_F(ToolPaletteFixture, TextSizeMenuSetsTheCaptionAndAnUnchosenMenuChangesNothing)
{
    EXPECT_EQ(bouton("BoutLogicCorps").text(), QStringLiteral("9"));
    EXPECT_EQ(rowList("BoutLogicCorps"), ToolPaletteModel::textSizes());
    // Row 8 of the sizes is 24. The choice must reach both the caption and the hook that schematic
    // texts take their size from.
    choose("BoutLogicCorps", 8);
    EXPECT_EQ(bouton("BoutLogicCorps").text(), QStringLiteral("24"));
    EXPECT_EQ(ZeLogiqueTexte::TailleDuBoutonHook(), 24);
    // A value of -1 stands for a menu closed without a choice. The press that follows must keep 24
    // and not fall back to the starting 9.
    bouton("BoutLogicCorps").MenuValue = -1;
    bouton("BoutLogicCorps").pressButton();
    EXPECT_EQ(palette->textSize(), 24);

    state.showDocument(nullptr);
    // Row 0 would give another size than 24, so a choice wrongly taken would show.
    choose("BoutLogicCorps", 0);
    EXPECT_EQ(palette->textSize(), 24) << "no document: no change";
}

TEST_F(ToolPaletteFixture, BusEntrySlantKeepsTheChosenCode)
{
    EXPECT_EQ(rowList("BoutonBusIO"), QStringList({ "/", "\\" }));
    // Choosing a slant hands on its code at once, and the plain click after it hands on the same
    // code again because the button remembers it. Row 1, a click and row 0 therefore give
    // backslash, backslash, slash.
    choose("BoutonBusIO", 1);
    bouton("BoutonBusIO").click();
    choose("BoutonBusIO", 0);
    EXPECT_EQ(codes,
        std::vector<ToolCode>({ ToolCode::BusEntryBackslash, ToolCode::BusEntryBackslash, ToolCode::BusEntrySlash }));
}

TEST_F(ToolPaletteFixture, FillColourFromTheSwatch)
{
    // Answers in place of the colour dialog, which would otherwise wait for a user.
    ChoixCouleur::chooseForTests
        = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(200, 10, 20)); };
    QTest::mouseClick(palette->CarreCouleur, Qt::LeftButton);
    EXPECT_EQ(Variables::Forme_Couleur, QColor(200, 10, 20));
}

TEST_F(ToolPaletteFixture, PadShapeMenuFromTheShippedPadsFolder)
{
    // The closing slash is needed, as the pad paths are made by joining "Pads/" straight onto this
    // folder.
    const QString folder = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
    state.globals.set(Variables::DossierData, folder);
    openMenu("MenuTypePastilles");
    EXPECT_EQ(rowList("MenuTypePastilles"), QStringList({ "D-shape.OND", "Oblong.OND", "Rounded square.OND" }));
    // The button is checked first and the shape chosen next. The second click unchecks it, which
    // must also empty the path, so that no shape file stays in force behind a released button.
    bouton("MenuTypePastilles").click();
    choose("MenuTypePastilles", 1);
    EXPECT_EQ(Variables::CheminPastille, folder + QStringLiteral("Pads/Oblong.OND"));
    bouton("MenuTypePastilles").click();
    EXPECT_FALSE(bouton("MenuTypePastilles").isChecked());
    EXPECT_EQ(Variables::CheminPastille, QString());
}

TEST_F(ToolPaletteFixture, PadShapeFolderWithOnlyOtherItemsOrMissing)
{
    const TempDataFolder data;
    state.globals.set(Variables::DossierData, data.path());
    // A folder whose name ends like a pad file, and a file with another ending: neither may become
    // a row.
    QDir(data.path()).mkpath(QStringLiteral("Pads/Sub.OND"));
    data.write(QStringLiteral("Pads/notes.txt"), "text");
    openMenu("MenuTypePastilles");
    EXPECT_TRUE(rowList("MenuTypePastilles").isEmpty());
    bouton("MenuTypePastilles").click();
    EXPECT_FALSE(bouton("MenuTypePastilles").isChecked());
    EXPECT_EQ(Variables::CheminPastille, QString());

    // With the folder itself gone, opening the menu reports one error and disables the button. The
    // count of one also proves that the folder without pad files reported nothing.
    QDir(data.path() + QStringLiteral("Pads")).removeRecursively();
    openMenu("MenuTypePastilles");
    ASSERT_EQ(state.errors.shown.size(), 1U);
    EXPECT_EQ(state.errors.shown[0].second, 2);
    EXPECT_FALSE(bouton("MenuTypePastilles").isEnabled());
}

// A menu takes '&' for the mark of a shortcut key: "R&D.OND" showed as "RD.OND".
TEST_F(ToolPaletteFixture, APadFileNameHoldingAnAmpersandShowsAndOpensAsItIs)
{
    const TempDataFolder data;
    state.globals.set(Variables::DossierData, data.path());
    data.write(QStringLiteral("Pads/R&D.OND"), "pad");
    data.write(QStringLiteral("Pads/Round && square.OND"), "pad");
    openMenu("MenuTypePastilles");
    QStringList shown;
    // Unless it is set on its own, iconText() is the action's text with the shortcut marks taken
    // out, so it gives the name as a user sees it. A text of "R&&D.OND" reads here as "R&D.OND",
    // and a name that holds "&&" needs four in the text.
    for (const QAction* action : bouton("MenuTypePastilles").ensureRowsMenu()->actions())
        shown << action->iconText();
    EXPECT_EQ(shown, QStringList({ "R&D.OND", "Round && square.OND" }));
    bouton("MenuTypePastilles").click();
    choose("MenuTypePastilles", 1);
    EXPECT_EQ(Variables::CheminPastille, data.path() + QStringLiteral("Pads/Round && square.OND"));
    choose("MenuTypePastilles", 0);
    EXPECT_EQ(Variables::CheminPastille, data.path() + QStringLiteral("Pads/R&D.OND"));
}

// Records the redraws the palette asks of the document's window.
class RedrawRecorder : public DocumentWindow {
public:
    int32_t Get_PasGrille(View) const override { return 2540; }
    void activer_Document() override { }
    void Dessiner(Redraws layers, View side) override
    {
        // Kept in the order background, document, temporary, then whether the side was the
        // schematic.
        redraws.push_back({ layers.testFlag(Redraw::Background), layers.testFlag(Redraw::Document),
            layers.testFlag(Redraw::Temporary), side == View::Schematic });
    }

    std::vector<std::array<bool, 4>> redraws;
};

TEST_F(ToolPaletteFixture, BevelWithNothingSelectedStillRedrawsTheBoardView)
{
    RedrawRecorder window;
    document.MyWindow = &window;
    bouton("BoutonBiseauter").click();
    // The window is local to this test while the document belongs to the fixture and outlives it,
    // so the pointer is taken back before the window goes.
    document.MyWindow = nullptr;
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(document.Modifie());
    ASSERT_EQ(window.redraws.size(), 1U);
    // The document and temporary layers of the board are redrawn, and the background is left
    // alone.
    EXPECT_EQ(window.redraws[0], (std::array<bool, 4> { false, true, true, false }));
}

TEST_F(ToolPaletteFixture, ViewChangeReleasesTheDrawingTools)
{
    bouton("BoutonBus").click();
    bouton("BoutonBusIO").click();
    bouton("Bouton_Orthogonal").click();
    // Releases the two drawing tools but not the orthogonal button, which is a setting and holds
    // across views.
    palette->Deboutonner();
    EXPECT_FALSE(bouton("BoutonBus").isChecked());
    EXPECT_FALSE(bouton("BoutonBusIO").isChecked());
    EXPECT_TRUE(bouton("Bouton_Orthogonal").isChecked());
    palette->setToolPage(1);
    EXPECT_EQ(palette->EnsembleBoutons->currentIndex(), 1);
}

} // namespace
