#include "AppTestState.h"

#include "board_generator/BoardGenerator.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <malloc.h>

// Under AddressSanitizer the heap is its own and mallinfo2 sees nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

int64_t liveHeap()
{
    if (__sanitizer_get_current_allocated_bytes != nullptr)
        return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

// The documents open in windows with their menu bars, beside the tool,
// layers, nets and documents palettes, as in the program.
class DocumentMemory : public ::testing::Test {
protected:
    DocumentMemory()
    {
        App::installPalettes();
        App::installDocumentPalettes();
        globals.set(Variables::Voir_Fen_Layer, true);
        globals.set(Variables::Voir_Fen_Potentiel, true);
        globals.set(Variables::NavDocument, true);
        AppHooks& hooks = AppHooks::get();
        for (const auto& show :
            { hooks.showToolPalette, hooks.showLayersPalette, hooks.showNetsPalette, hooks.showDocumentsPalette })
            show();
        app.dialogs.openPath = QStringLiteral(ONDES_SOURCE_DIR "/tests/data/gerber/Board.OND");
    }
    ~DocumentMemory() override
    {
        delete NavigateurDocuments::existing();
        delete PalettePotentiels::existing();
        delete PaletteLayer::existing();
        delete Palette::existing();
    }

    // File > Open, then the window's close box.
    void openAndClose() { openAndClose(App::_FichierOuvrir_Action); }
    void openAndClose(const std::function<bool()>& open)
    {
        open();
        ASSERT_EQ(OpenDocuments::count(), 1);
        // The check queued by the open, and the palettes it refreshes.
        QCoreApplication::processEvents();
        DocumentWindows::of(*OpenDocuments::at(0))->close();
        ASSERT_EQ(OpenDocuments::count(), 0);
        // What the event loop does before the next command.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    AppTestState app;
    DocumentWindows windows;
    GlobalsGuard globals;
};

// Each document once left tens of kilobytes behind, whatever its size: the
// style's pixmap cache filled with the buttons of every window, up to its
// limit of 10 MB. The allocator keeps some freed blocks that it counts as in
// use, a few kilobytes a document at most.
TEST_F(DocumentMemory, OpeningAndClosingDocumentsLeavesTheLiveHeapAsItWas)
{
    // The first documents fill what is built once: fonts, pictures, caches.
    for (int i = 0; i < 10; ++i)
        openAndClose();
    const int64_t before = liveHeap();
    for (int i = 0; i < 20; ++i)
        openAndClose();
    const int64_t grown = liveHeap() - before;
    EXPECT_LT(grown, 20 * 8 * 1024) << grown / 20 << " bytes a document";
    EXPECT_TRUE(app.errors.shown.empty()) << app.errors.reported();
}

// A board of 80 nets, its check run and its nets listed in the palette,
// opened from the recent documents: what stays from one is kept for the
// next, so the live heap stops growing after the first few.
TEST_F(DocumentMemory, ABoardOpenedFromTheRecentListAndClosedLeavesTheLiveHeapAsItWas)
{
    BoardGenerator::Options options;
    options.columns = 10;
    options.rowGroups = 2;
    app.core.data.write(QStringLiteral("board.OND"), BoardGenerator(options).build().document->fileBytes());
    const QString path = app.core.data.file(QStringLiteral("board.OND"));
    const auto fromRecentList = [&path] {
        Variables::AnciensDocs = QStringList { path };
        return App::_FichierAnciens_Action(0);
    };
    for (int i = 0; i < 5; ++i)
        openAndClose(fromRecentList);
    const int64_t before = liveHeap();
    for (int i = 0; i < 20; ++i)
        openAndClose(fromRecentList);
    const int64_t grown = liveHeap() - before;
    EXPECT_LT(grown, 20 * 2 * 1024) << grown / 20 << " bytes a board";
    EXPECT_TRUE(app.errors.shown.empty()) << app.errors.reported();
}

} // namespace
