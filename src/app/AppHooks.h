#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The windows of other parts that the application opens at start-up and from
// its menus. Each part fills its own hooks when it installs itself (called
// from App::installWindows); an empty hook does nothing.
struct AppHooks {
    // The About window, modal: returns when the user closes it.
    std::function<void()> showAbout;
    // Palettes: to show is to create when needed, show and bring to the front.
    std::function<void()> showToolPalette;
    std::function<void()> showLayersPalette;
    std::function<void()> showSizesPalette;
    std::function<void()> showDocumentsPalette;
    std::function<void()> showNetsPalette;
    std::function<void()> showFindPalette;
    // Rebuilds the open-documents palette's list from the open documents.
    std::function<void()> refreshDocumentsPalette;
    // Opens one more component-library browser.
    std::function<void()> newComponentBrowser;
    // The number of component-library browsers open now.
    std::function<int32_t()> openComponentBrowsers;
    std::function<void()> showPreferences;
    std::function<void()> showExport;
    std::function<void()> showPrint;
    std::function<void()> showScriptWindow;

    // The page-setup dialog on a printer setup string (empty for the paper
    // that holds the frame given, w x h µm): the new string and the
    // printable width and height, or nothing when the user cancels.
    struct PageSetup {
        QString setting;
        int32_t width = 0;
        int32_t height = 0;
    };
    std::function<std::optional<PageSetup>(const QString& setting, QSize frame)> pageSetup;

    static AppHooks& get();
    // Empties every hook: a test starts from a program with no other window.
    static void clear();
};

// Runs a hook when it is filled.
template <class Hook, class... Args> void runHook(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}
