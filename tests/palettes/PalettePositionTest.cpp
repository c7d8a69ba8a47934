/*
 * Checks where floating palettes and the tool palette open, and how their places are kept in the
 * preferences. The first tests feed plain numbers and rectangles to PalettePosition: a wanted
 * place is snapped, stored under keys made from the palette's name, read back against a screen,
 * and moved down if other frames are in its way. Later ones open real palettes and compare their
 * frames with the available area, with each other and with the store. A test that uses the store
 * declares its PaletteTestState first, so that it outlives the palettes declared after it. A
 * palette has to be deleted before instance() can be asked for a fresh one.
 */
#include "PaletteTestSupport.h"

#include "palettes/NavigateurDocuments.h"
#include "palettes/NavigateurModule.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePosition.h"
#include "palettes/PalettePotentiels.h"
#include "palettes/Palette_Cherche.h"
#include "palettes/ThicknessWindow.h"
#include "palettes/ToolPaletteModel.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

namespace {

// QRect counts its last row and column as inside: right() is 1023 here and bottom() is 767.
const QRect Screen1024(0, 0, 1024, 768);

struct Snap {
    int32_t left;
    int32_t snapped;
};

TEST(PalettePosition, LeftSnapsToTheSideEdgesOfA1024PixelScreen)
{
    // Both edges pull from less than 30 pixels away. 29 goes to 0 while 30 stays; 821, which is 29
    // short of the right-hand stop at 850, goes there, while 820 stays. Places past either edge
    // come back to it, as -40 and 2000 do.
    for (const Snap& snap :
        { Snap { 29, 0 }, Snap { 30, 30 }, Snap { -40, 0 }, Snap { 820, 820 }, Snap { 821, 850 }, Snap { 2000, 850 } })
        EXPECT_EQ(PalettePosition::snapLeft(snap.left, 1024), snap.snapped) << snap.left;
}

TEST(PalettePosition, MoveWritesTopAndLeftAndResizeOnlyTheHeight)
{
    PaletteTestState state;
    PalettePosition position;
    position.MyName = QStringLiteral("Window_Electric levels");
    Classe_Preference& store = *Variables::Preferences;

    // The arguments are top, left and screen width, and the result is the left after snapping. The
    // store has to hold that snapped 850, not the 821 asked for, or the palette would reopen
    // somewhere other than where it was put.
    EXPECT_EQ(position.moveTo(300, 821, 1024), 850);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_top", -1), 300);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_left", -1), 850);
    // Read as text, because a key that was not written has to show as an empty string; QString
    // compares null and empty as equal.
    EXPECT_EQ(store.VALRead("FloatingWindows", "Window_Electric levels_height"), QString());

    // A resize leaves the place alone: the left read back afterwards is still the 850 of the move.
    position.resizeTo(200);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_height", -1), 200);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_left", -1), 850);
}

// What is stored, what read() has to give back for it, and whether placeToClear() has to ask for
// the place to be cleared of other palettes. The three numbers stand in the order of Place: top,
// left, height.
struct StoredCase {
    const char* name;
    int32_t top, left, height;
    PalettePosition::Place given;
    bool toClear;
};

class StoredPlace : public ::testing::TestWithParam<StoredCase> { };

// A place that would not lie whole on the screen is no place the user gave
// on this screen: the palette takes its default one, to be cleared of the
// others. A place whole on the screen is kept as it is.
TEST_P(StoredPlace, OffTheScreenGivesTheDefaultOne)
{
    const StoredCase& c = GetParam();
    PaletteTestState state;
    // Only the top and height defaults are set here; the default left of 0 in SearchDefault is the
    // one PalettePosition starts with.
    PalettePosition position;
    position.MyName = QStringLiteral("Window_Search");
    position.DefaultTop = 391;
    position.DefautlHeight = 106;
    position.writeTo({ c.top, c.left, c.height });
    const PalettePosition::Place place = position.read(Screen1024);
    EXPECT_EQ(place.top, c.given.top);
    EXPECT_EQ(place.left, c.given.left);
    EXPECT_EQ(place.height, c.given.height);
    // Asked after read(), so handing out the default must not make the place count as one the user
    // chose: a refused place still answers true here.
    EXPECT_EQ(position.placeToClear(Screen1024), c.toClear);
}

// Has to match the DefaultTop and DefautlHeight set in the test body, since a refused place is
// expected to come back as exactly these values.
constexpr PalettePosition::Place SearchDefault { 391, 0, 106 };

// The limits are exact. In the corner, 662 + 106 = 768 just fits, and so does a height of 768 from
// top 0, but 769 does not; 700 + 106 = 806 runs past the bottom. One bad value is enough to drop
// all three, as with the height of 0. The Int32 cases would overflow if top and height were added
// in 32 bits.
INSTANTIATE_TEST_SUITE_P(PalettePosition, StoredPlace,
    ::testing::Values(StoredCase { "OnTheScreen", 100, 10, 106, { 100, 10, 106 }, false },
        StoredCase { "InTheBottomRightCorner", 662, 850, 106, { 662, 850, 106 }, false },
        StoredCase { "AsTallAsTheScreen", 0, 0, 768, { 0, 0, 768 }, false },
        StoredCase { "Int32MaxEverywhere", INT32_MAX, INT32_MAX, INT32_MAX, SearchDefault, true },
        StoredCase { "Int32MinEverywhere", INT32_MIN, INT32_MIN, INT32_MIN, SearchDefault, true },
        StoredCase { "FarRight", 100, 3000, 106, SearchDefault, true },
        StoredCase { "FarBelow", 5000, 10, 106, SearchDefault, true },
        StoredCase { "FarAboveLeft", -900, -900, 106, SearchDefault, true },
        StoredCase { "PartlyPastTheRight", 100, 900, 106, SearchDefault, true },
        StoredCase { "PartlyPastTheBottom", 700, 10, 106, SearchDefault, true },
        StoredCase { "PartlyAboveTheTop", -50, 10, 106, SearchDefault, true },
        StoredCase { "TallerThanTheScreen", 0, 0, 769, SearchDefault, true },
        StoredCase { "NoHeight", 100, 10, 0, SearchDefault, true }),
    [](const auto& info) { return std::string(info.param.name); });

// An empty store has to act like a refused place: the default is given, and it is still to be
// cleared of the other palettes.
TEST(PalettePosition, NoStoredPlaceGivesTheDefaultOneToClear)
{
    PaletteTestState state;
    PalettePosition position;
    position.MyName = QStringLiteral("Window_Search");
    position.DefaultTop = 391;
    position.DefautlHeight = 106;
    EXPECT_EQ(position.read(Screen1024).top, 391);
    EXPECT_TRUE(position.placeToClear(Screen1024));
}

// The frame wanted, the frames already on the screen, the tool palette's frame (a null QRect when
// it is not shown) and the top expected. Only a top is expected because a palette keeps its
// column.
struct ClearCase {
    const char* name;
    QRect frame;
    std::vector<QRect> taken;
    QRect tools;
    int32_t top;
};

class TopClear : public ::testing::TestWithParam<ClearCase> { };

// Works on rectangles alone, so it needs neither a store nor open windows.
TEST_P(TopClear, GoesDownItsColumnPastTheFramesInTheWay)
{
    const ClearCase& c = GetParam();
    EXPECT_EQ(PalettePosition::topClear(c.frame, c.taken, c.tools, Screen1024), c.top);
}

// Frames of palettes 175 wide: the layers palette from 128 to 298; the tool
// palette's strip across the top from 22 to 81, or near the bottom.
const QRect Layers(0, 128, 175, 171);
// Wider than the 1024 pixel screen and starting at -3, so it lies across every column. Its last
// row is 22 + 60 - 1 = 81, which makes 82 the first free top under it.
const QRect ToolStrip(-3, 22, 1036, 60);
const QRect ToolStripLow(-3, 650, 1036, 60);

// A frame goes to the row after the one it overlaps: 288 meets Layers and becomes 299, then 299 to
// 412 meets the frame at 391 and becomes 518. The gap case ends at 412, just above 413. Without
// room below, the frame stays over other palettes but still leaves the tool strip: 38 becomes 82
// though that place is taken. Below the low strip, 710 + 114 passes 768, so the frame goes to the
// top, 0. A frame of 700 fits on neither side of it and keeps 600.
INSTANTIATE_TEST_SUITE_P(PalettePosition, TopClear,
    ::testing::Values(ClearCase { "clear", QRect(0, 300, 175, 114), { Layers }, ToolStrip, 300 },
        ClearCase { "touching", QRect(0, 299, 175, 114), { Layers }, ToolStrip, 299 },
        ClearCase { "overlapped", QRect(0, 288, 175, 114), { Layers }, ToolStrip, 299 },
        ClearCase { "past a stack", QRect(0, 288, 175, 114), { QRect(0, 391, 175, 127), Layers }, ToolStrip, 518 },
        ClearCase { "into a gap", QRect(0, 288, 175, 114), { Layers, QRect(0, 413, 175, 100) }, ToolStrip, 299 },
        ClearCase { "another column", QRect(849, 141, 175, 114), { Layers }, ToolStrip, 141 },
        ClearCase { "under the tool strip", QRect(849, 38, 175, 114), {}, ToolStrip, 82 },
        ClearCase { "no tool palette shown", QRect(849, 38, 175, 114), {}, QRect(), 38 },
        ClearCase { "no room below", QRect(0, 600, 175, 114), { QRect(0, 500, 175, 200) }, ToolStrip, 600 },
        ClearCase { "no room below, under the tool strip", QRect(849, 38, 175, 114), { QRect(849, 82, 175, 686) },
            ToolStrip, 82 },
        ClearCase { "no room below, the strip never overlapped", QRect(0, 600, 175, 114),
            { QRect(0, 0, 175, 100), QRect(0, 500, 175, 200) }, ToolStrip, 600 },
        ClearCase { "over a low tool strip", QRect(0, 600, 175, 114), { Layers }, ToolStripLow, 0 },
        ClearCase { "taller than the room round a low strip", QRect(0, 600, 175, 700), {}, ToolStripLow, 600 }),
    [](const ::testing::TestParamInfo<ClearCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in the name of a parameterized
        // test, so the spaces and commas of the readable names are replaced.
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == ' ' || c == ','; }, '_');
        return name;
    });

// The palettes of a first start, opened in the start's order after the
// tool palette, with the documents palette and a second component browser,
// keep their default places where these are clear and go below the others'
// where not: no two frames overlap, each lies on the available screen, and
// where they open is stored.
TEST(PaletteOndes, DefaultPlacesClearOfThePalettesShown)
{
    PaletteTestState state;
    const QString library = state.core.data.path() + QStringLiteral("Lib/");
    // mkpath also creates the missing Lib folder above Resistors. The library has to be in place
    // before the component browsers are opened.
    QDir().mkpath(library + QStringLiteral("Resistors"));
    state.globals.set(Variables::CheminDossierModule, library);
    const std::unique_ptr<Palette> tools(Palette::instance());
    tools->show();
    std::vector<std::unique_ptr<PaletteOndes>> palettes;
    // The checks below pick palettes by their index in this order: 0 is layers, 2 documents and 3
    // nets. The two openNew() calls give two separate browsers, where instance() would give the
    // same palette again.
    for (const auto& open : std::vector<std::function<PaletteOndes*()>> { [] { return PaletteLayer::instance(); },
             [] { return ThicknessWindow::instance(); }, [] { return NavigateurDocuments::instance(); },
             [] { return PalettePotentiels::instance(); }, [] { return Palette_Cherche::instance(); },
             [] { return NavigateurModule::openNew(); }, [] { return NavigateurModule::openNew(); } }) {
        palettes.emplace_back(open());
        // Shown before the next one is opened, so that the next one finds this frame on the screen
        // and can keep clear of it.
        palettes.back()->show();
    }
    // The first palette has only the tool palette to avoid and so keeps its default place; the
    // later ones may have been moved down.
    EXPECT_EQ(palettes[0]->pos(), QPoint(0, 128));
    EXPECT_GT(palettes[2]->y(), tools->frameGeometry().bottom()) << "the documents palette, under the tools";
    EXPECT_EQ(palettes[3]->frameGeometry().right(), PaletteOndes::availableArea().right()) << "the nets palette";

    // Borrowed pointers; the unique_ptrs above own the windows. The tool palette is in the list so
    // that the others are checked against it too.
    std::vector<const QWidget*> windows { tools.get() };
    for (const auto& palette : palettes) {
        windows.push_back(palette.get());
        const PalettePosition& keys = palette->Position;
        // y() of a window includes its frame, so the stored top is that of the frame, after any
        // move to clear the others.
        EXPECT_EQ(Variables::Preferences->Val_Read(keys.Pref_Chapter, keys.MyName + QStringLiteral("_top"), -1),
            palette->y());
    }
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_TRUE(PaletteOndes::availableArea().contains(windows[i]->frameGeometry()))
            << windows[i]->windowTitle().toStdString();
        // Starting at i + 1 compares each pair once and keeps a window from being compared with
        // itself.
        for (size_t j = i + 1; j < windows.size(); ++j)
            EXPECT_FALSE(windows[i]->frameGeometry().intersects(windows[j]->frameGeometry()))
                << windows[i]->windowTitle().toStdString() << " and " << windows[j]->windowTitle().toStdString();
    }
}

// A stored place is where the user left the palette, over another or not.
TEST(PaletteOndes, StoredPlaceOpensAsStored)
{
    PaletteTestState state;
    // Top 130 at left 0 lies over the layers palette, whose default is top 128 in the same column.
    // No height is stored, and the place still has to count as the user's.
    Variables::Preferences->Val_Write("FloatingWindows", "Window_Thicknesses_top", 130);
    Variables::Preferences->Val_Write("FloatingWindows", "Window_Thicknesses_left", 0);
    const std::unique_ptr<PaletteOndes> layers(PaletteLayer::instance());
    layers->show();
    const std::unique_ptr<PaletteOndes> sizes(ThicknessWindow::instance());
    sizes->show();
    EXPECT_EQ(sizes->pos(), QPoint(0, 130));
}

// Whatever a preferences file holds, as far as Int32 goes either way, every
// palette opens whole on the available screen.
TEST(PaletteOndes, AnyStoredPlaceOpensWholeOnTheAvailableScreen)
{
    const std::vector<std::function<PaletteOndes*()>> palettes { [] { return PaletteLayer::instance(); },
        [] { return PalettePotentiels::instance(); }, [] { return ThicknessWindow::instance(); },
        [] { return NavigateurDocuments::instance(); }, [] { return Palette_Cherche::instance(); },
        [] { return NavigateurModule::openNew(); } };
    // 0 is a possible top and left but no usable height, so it tests a place that is only partly
    // bad.
    for (const int32_t stored : { INT32_MAX, INT32_MIN, 0 }) {
        for (const auto& open : palettes) {
            // A new state for each palette and value, so that nothing stored by one opening
            // reaches the next.
            PaletteTestState state;
            const QString library = state.core.data.path() + QStringLiteral("Lib/");
            QDir().mkpath(library + QStringLiteral("Resistors"));
            state.globals.set(Variables::CheminDossierModule, library);
            // Opened once just to learn its chapter and key names. The position is copied out
            // before the palette is deleted at the end of the lambda, so the values written next
            // come after anything the palette stored itself.
            const PalettePosition keys = [&] {
                const std::unique_ptr<PaletteOndes> first(open());
                return first->Position;
            }();
            for (const char* suffix : { "_top", "_left", "_height" })
                Variables::Preferences->Val_Write(keys.Pref_Chapter, keys.MyName + QLatin1String(suffix), stored);
            const std::unique_ptr<PaletteOndes> palette(open());
            palette->show();
            // Its frame, which the window system draws around it, included.
            EXPECT_TRUE(PaletteOndes::availableArea().contains(palette->frameGeometry()))
                << palette->windowTitle().toStdString() << " at " << stored << ": " << palette->x() << ","
                << palette->y() << " " << palette->width() << "x" << palette->height();
        }
    }
}

// The place is a function because the available area is known only when the test runs, after the
// cases have been listed. The lambdas capture nothing, which lets them convert to a plain function
// pointer.
struct DamagedCase {
    const char* name;
    // The place stored, on an available area.
    PalettePosition::Place (*place)(const QRect& area);
};

class DamagedPlaces : public ::testing::TestWithParam<DamagedCase> { };

// Every palette has the same damaged place, as a broken preferences file
// leaves them: each opens at its default place cleared of the others and of
// the tool palette, as at a first start, whole on the screen, and is stored
// where it opened.
TEST_P(DamagedPlaces, PalettesOpenClearOfEachOtherAndOfTheTools)
{
    const DamagedCase& c = GetParam();
    PaletteTestState state;
    const QString library = state.core.data.path() + QStringLiteral("Lib/");
    QDir().mkpath(library + QStringLiteral("Resistors"));
    state.globals.set(Variables::CheminDossierModule, library);
    const std::vector<std::function<PaletteOndes*()>> opens { [] { return PaletteLayer::instance(); },
        [] { return ThicknessWindow::instance(); }, [] { return NavigateurDocuments::instance(); },
        [] { return PalettePotentiels::instance(); }, [] { return Palette_Cherche::instance(); },
        [] { return NavigateurModule::openNew(); }, [] { return NavigateurModule::openNew(); } };
    // The keys of a component browser follow its number, which each opening
    // takes anew.
    state.globals.set(Variables::Nmb_Palettes_Composants, 0);
    std::vector<PalettePosition> keys;
    for (const auto& open : opens) {
        // Each palette lives for one turn of the loop, just long enough to copy its keys. Opening
        // it can store its defaults, which the damaged places written below then replace.
        const std::unique_ptr<PaletteOndes> first(open());
        keys.push_back(first->Position);
    }
    // Back to the number the first round started from, so that the browsers opened below get the
    // same keys again and meet the damaged places. Without this they would look under new names
    // and find nothing stored.
    Variables::Nmb_Palettes_Composants = 0;
    const QRect area = PaletteOndes::availableArea();
    for (const PalettePosition& key : keys)
        key.writeTo(c.place(area));

    // Opened before the palettes, since they can only keep clear of a tool palette that is already
    // shown.
    const std::unique_ptr<Palette> tools(Palette::instance());
    tools->show();
    std::vector<std::unique_ptr<PaletteOndes>> palettes;
    std::vector<const QWidget*> windows { tools.get() };
    for (const auto& open : opens) {
        palettes.emplace_back(open());
        palettes.back()->show();
        windows.push_back(palettes.back().get());
    }
    for (size_t i = 0; i < windows.size(); ++i) {
        const QWidget& one = *windows[i];
        EXPECT_TRUE(area.contains(one.frameGeometry())) << one.windowTitle().toStdString();
        for (size_t j = i + 1; j < windows.size(); ++j) {
            const QWidget& other = *windows[j];
            EXPECT_FALSE(one.frameGeometry().intersects(other.frameGeometry()))
                << one.windowTitle().toStdString() << " and " << other.windowTitle().toStdString();
        }
    }
    for (const auto& palette : palettes) {
        const PalettePosition& key = palette->Position;
        EXPECT_EQ(
            Variables::Preferences->Val_Read(key.Pref_Chapter, key.MyName + QStringLiteral("_top"), -1), palette->y());
        // Goes further than the top alone: the place now stored, with its left and height, has to
        // pass as one lying whole on the screen, so the next start keeps it.
        EXPECT_FALSE(key.placeToClear(area)) << "stored off the screen: " << palette->windowTitle().toStdString();
    }
}

// FarBelowRight and FarAboveLeft store a sound height, so the position alone has to be enough to
// refuse them. With the left at right() - 50, only 51 columns are still on the screen, less than a
// palette's width. The last case is one pixel too tall.
INSTANTIATE_TEST_SUITE_P(PaletteOndes, DamagedPlaces,
    ::testing::Values(DamagedCase { "Int32Max",
                          [](const QRect&) {
                              return PalettePosition::Place { INT32_MAX, INT32_MAX, INT32_MAX };
                          } },
        DamagedCase { "Int32Min",
            [](const QRect&) {
                return PalettePosition::Place { INT32_MIN, INT32_MIN, INT32_MIN };
            } },
        DamagedCase { "FarBelowRight",
            [](const QRect&) {
                return PalettePosition::Place { 5000, 5000, 86 };
            } },
        DamagedCase { "FarAboveLeft",
            [](const QRect&) {
                return PalettePosition::Place { -5000, -5000, 86 };
            } },
        DamagedCase { "PartlyPastTheRight",
            [](const QRect& area) {
                return PalettePosition::Place { area.top() + 100, area.right() - 50, 86 };
            } },
        DamagedCase { "PartlyAboveTheTop",
            [](const QRect& area) {
                return PalettePosition::Place { area.top() - 30, area.left(), 86 };
            } },
        DamagedCase { "TallerThanTheScreen",
            [](const QRect& area) {
                return PalettePosition::Place { area.top(), area.left(), area.height() + 1 };
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaletteOndes, FirstOpeningWritesItsKeysAtTheDefaults)
{
    PaletteTestState state;
    // There is no show() here: opening the palette is enough to store its keys and set
    // Voir_Fen_Layer, and close() clears the flag.
    PaletteLayer* palette = PaletteLayer::instance();
    const Classe_Preference& store = *Variables::Preferences;
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Folios & Layers_top", -1), 128);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Folios & Layers_left", -1), 0);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Folios & Layers_height", -1), 143);
    EXPECT_EQ(palette->height(), 143);
    EXPECT_TRUE(Variables::Voir_Fen_Layer);
    palette->close();
    EXPECT_FALSE(Variables::Voir_Fen_Layer);
    // Asks for the palette again instead of using the pointer from before close(); deleting a null
    // pointer does nothing.
    delete PaletteLayer::existing();
}

// The store is written to the file at quit and read at the next start.
TEST(PaletteOndes, PlaceKeptFromOneRunToTheNext)
{
    PaletteTestState state;
    PaletteLayer* palette = PaletteLayer::instance();
    palette->show();
    palette->move(300, 250);
    palette->resize(palette->width(), 200);
    // Deleted before the file is written, so that instance() below has to build a new palette from
    // the store.
    delete palette;
    ASSERT_TRUE(Variables::Preferences->Fichier_Ecrire());

    // A new store in place of the old one drops the values in memory, so the place checked below
    // can only have come through the file.
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    ASSERT_TRUE(Variables::Preferences->Fichier_Lire());
    palette = PaletteLayer::instance();
    EXPECT_EQ(palette->pos(), QPoint(300, 250));
    EXPECT_EQ(palette->height(), 200);
    delete palette;
}

// An empty optional means that the key is not written at all. The stored pair is top then left,
// while Frame starts with left then top.
struct PlaceCase {
    int32_t screenWidth;
    std::optional<int32_t> storedTop, storedLeft;
    ToolPaletteModel::Frame wanted;
};

TEST(ToolPalettePlace, FromScreenWidthAndStore)
{
    PaletteTestState state;
    // From 1024 pixels on the palette is a band 1030 wide; at 1023 it is 600 wide, centred at
    // (1023 - 600) / 2 = 211. A stored left is kept if the band fits: 200 + 1030 = 1230 does on
    // 1280, but 300 + 1030 = 1330 does not and is centred at 125. A stored top that does not fit
    // becomes 0, as 750 + 32 = 782 passes 768, while with nothing stored the top is 22.
    const std::vector<PlaceCase> cases {
        { 1023, {}, {}, { 211, 22, 600, 80, false } },
        { 1024, {}, {}, { -3, 22, 1030, 32, true } },
        { 1024, 900, 10, { -3, 0, 1030, 32, true } },
        { 1024, 750, 10, { -3, 0, 1030, 32, true } },
        { 1024, INT32_MAX, INT32_MIN, { -3, 0, 1030, 32, true } },
        { 1280, 40, 300, { 640 - 515, 40, 1030, 32, true } },
        { 1280, 40, 200, { 200, 40, 1030, 32, true } },
    };
    for (const PlaceCase& c : cases) {
        // A new store for each case, or a key left out would still hold the value of the case
        // before.
        Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
        if (c.storedTop)
            Variables::Preferences->Val_Write("Windows", "Main Floatting Top", *c.storedTop);
        if (c.storedLeft)
            Variables::Preferences->Val_Write("Windows", "Main Floatting Left", *c.storedLeft);
        const ToolPaletteModel::Frame frameRect = ToolPaletteModel::placeAt(c.screenWidth, 768);
        EXPECT_EQ(frameRect.left, c.wanted.left) << c.screenWidth;
        EXPECT_EQ(frameRect.top, c.wanted.top) << c.screenWidth;
        EXPECT_EQ(frameRect.width, c.wanted.width) << c.screenWidth;
        EXPECT_EQ(frameRect.height, c.wanted.height) << c.screenWidth;
        EXPECT_EQ(frameRect.band, c.wanted.band) << c.screenWidth;
    }
}

TEST(ToolPalettePlace, MovedAboveTheTopComesBackTo22AndIsStored)
{
    PaletteTestState state;
    // Top comes first, and the top is also what is returned, unlike PalettePosition::moveTo, which
    // returns the left. The left of 100 is stored unchanged.
    EXPECT_EQ(ToolPaletteModel::moveTo(5, 100), 22);
    EXPECT_EQ(Variables::Preferences->Val_Read("Windows", "Main Floatting Top", -1), 22);
    EXPECT_EQ(Variables::Preferences->Val_Read("Windows", "Main Floatting Left", -1), 100);
}

TEST(ToolPalettePlace, KeptFromOneRunToTheNext)
{
    PaletteTestState state;
    Palette* palette = Palette::instance();
    palette->show();
    palette->move(120, 60);
    // As with the layers palette, the first one has to be gone and the store replaced, or the
    // check would see the old window or the old values instead of the file's.
    delete palette;
    ASSERT_TRUE(Variables::Preferences->Fichier_Ecrire());
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    ASSERT_TRUE(Variables::Preferences->Fichier_Lire());
    palette = Palette::instance();
    EXPECT_EQ(palette->pos(), QPoint(120, 60));
    delete palette;
}

} // namespace
