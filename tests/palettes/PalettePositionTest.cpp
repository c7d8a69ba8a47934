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

#include <climits>
#include <functional>

namespace {

const QRect Ecran1024(0, 0, 1024, 768);

struct Snap {
    int32_t left;
    int32_t snapped;
};

TEST(PalettePosition, LeftSnapsToTheSideEdgesOfA1024PixelScreen)
{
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

    EXPECT_EQ(position.deplacer(300, 821, 1024), 850);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_top", -1), 300);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_left", -1), 850);
    EXPECT_EQ(store.VALRead("FloatingWindows", "Window_Electric levels_height"), QString());

    position.redimensionner(200);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_height", -1), 200);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Electric levels_left", -1), 850);
}

TEST(PalettePosition, StoredPlaceOffTheScreenIsMovedOntoIt)
{
    PaletteTestState state;
    PalettePosition position;
    position.MyName = QStringLiteral("Window_Search");
    position.DefaultTop = 391;
    position.DefautlHeight = 106;
    EXPECT_EQ(position.lire(Ecran1024).top, 391) << "no key: the defaults";

    struct Case {
        int32_t top, left, wantedTop, wantedLeft;
    };
    // Partly off the screen is off it too: the whole palette comes back.
    for (const Case& c : { Case { 100, 3000, 100, 850 }, Case { 5000, 10, 662, 10 }, Case { -900, -900, 0, 0 },
             Case { 100, 900, 100, 850 }, Case { 700, 10, 662, 10 }, Case { -50, 10, 0, 10 } }) {
        position.ecrire({ c.top, c.left, 106 });
        const PalettePosition::Place place = position.lire(Ecran1024);
        EXPECT_EQ(place.top, c.wantedTop) << c.top << "," << c.left;
        EXPECT_EQ(place.left, c.wantedLeft) << c.top << "," << c.left;
    }
    position.ecrire({ 0, 0, INT32_MAX });
    EXPECT_EQ(position.lire(Ecran1024).height, 768) << "no taller than the screen";
}

// Whatever a preferences file holds, as far as Int32 goes either way, every
// palette opens whole on the available screen.
TEST(PaletteOndes, AnyStoredPlaceOpensWholeOnTheAvailableScreen)
{
    const std::vector<std::function<PaletteOndes*()>> palettes { [] { return PaletteLayer::instance(); },
        [] { return PalettePotentiels::instance(); }, [] { return ThicknessWindow::instance(); },
        [] { return NavigateurDocuments::instance(); }, [] { return Palette_Cherche::instance(); },
        [] { return NavigateurModule::nouveau(); } };
    for (const int32_t stored : { INT32_MAX, INT32_MIN, 0 }) {
        for (const auto& open : palettes) {
            PaletteTestState state;
            const QString library = state.core.data.path() + QStringLiteral("Lib/");
            QDir().mkpath(library + QStringLiteral("Resistors"));
            state.globals.set(Variables::CheminDossierModule, library);
            const PalettePosition keys = [&] {
                const std::unique_ptr<PaletteOndes> first(open());
                return first->Position;
            }();
            for (const char* suffix : { "_top", "_left", "_height" })
                Variables::Preferences->Val_Write(keys.Pref_Chapter, keys.MyName + QLatin1String(suffix), stored);
            const std::unique_ptr<PaletteOndes> palette(open());
            palette->show();
            // Placed by the corner of its frame, which the window system draws
            // around it.
            EXPECT_TRUE(PaletteOndes::availableArea().contains(QRect(palette->pos(), palette->size())))
                << palette->windowTitle().toStdString() << " at " << stored << ": " << palette->x() << ","
                << palette->y() << " " << palette->width() << "x" << palette->height();
        }
    }
}

TEST(PaletteOndes, FirstOpeningWritesItsKeysAtTheDefaults)
{
    PaletteTestState state;
    PaletteLayer* palette = PaletteLayer::instance();
    const Classe_Preference& store = *Variables::Preferences;
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Folios & Layers_top", -1), 128);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Folios & Layers_left", -1), 0);
    EXPECT_EQ(store.Val_Read("FloatingWindows", "Window_Folios & Layers_height", -1), 143);
    EXPECT_EQ(palette->height(), 143);
    EXPECT_TRUE(Variables::Voir_Fen_Layer);
    palette->close();
    EXPECT_FALSE(Variables::Voir_Fen_Layer);
    delete PaletteLayer::existante();
}

// The store is written to the file at quit and read at the next start.
TEST(PaletteOndes, PlaceKeptFromOneRunToTheNext)
{
    PaletteTestState state;
    PaletteLayer* palette = PaletteLayer::instance();
    palette->show();
    palette->move(300, 250);
    palette->resize(palette->width(), 200);
    delete palette;
    ASSERT_TRUE(Variables::Preferences->Fichier_Ecrire());

    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    ASSERT_TRUE(Variables::Preferences->Fichier_Lire());
    palette = PaletteLayer::instance();
    EXPECT_EQ(palette->pos(), QPoint(300, 250));
    EXPECT_EQ(palette->height(), 200);
    delete palette;
}

struct PlaceCase {
    int32_t screenWidth;
    std::optional<int32_t> storedTop, storedLeft;
    ToolPaletteModel::Frame wanted;
};

TEST(ToolPalettePlace, FromScreenWidthAndStore)
{
    PaletteTestState state;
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
        Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
        if (c.storedTop)
            Variables::Preferences->Val_Write("Windows", "Main Floatting Top", *c.storedTop);
        if (c.storedLeft)
            Variables::Preferences->Val_Write("Windows", "Main Floatting Left", *c.storedLeft);
        const ToolPaletteModel::Frame cadre = ToolPaletteModel::placer(c.screenWidth, 768);
        EXPECT_EQ(cadre.left, c.wanted.left) << c.screenWidth;
        EXPECT_EQ(cadre.top, c.wanted.top) << c.screenWidth;
        EXPECT_EQ(cadre.width, c.wanted.width) << c.screenWidth;
        EXPECT_EQ(cadre.height, c.wanted.height) << c.screenWidth;
        EXPECT_EQ(cadre.bande, c.wanted.bande) << c.screenWidth;
    }
}

TEST(ToolPalettePlace, MovedAboveTheTopComesBackTo22AndIsStored)
{
    PaletteTestState state;
    EXPECT_EQ(ToolPaletteModel::deplacer(5, 100), 22);
    EXPECT_EQ(Variables::Preferences->Val_Read("Windows", "Main Floatting Top", -1), 22);
    EXPECT_EQ(Variables::Preferences->Val_Read("Windows", "Main Floatting Left", -1), 100);
}

TEST(ToolPalettePlace, KeptFromOneRunToTheNext)
{
    PaletteTestState state;
    Palette* palette = Palette::instance();
    palette->show();
    palette->move(120, 60);
    delete palette;
    ASSERT_TRUE(Variables::Preferences->Fichier_Ecrire());
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    ASSERT_TRUE(Variables::Preferences->Fichier_Lire());
    palette = Palette::instance();
    EXPECT_EQ(palette->pos(), QPoint(120, 60));
    delete palette;
}

} // namespace
