#pragma once

#include "platform/PlatformServices.h"

#include <optional>

// The host services of the running program: a real message box, the quit of
// a fatal error or of a missing language folder, and the system's browser.
class AppPlatformServices : public PlatformServices {
public:
    void showMessage(const QString& text) override;
    // Closes the documents as any quit does (a modified one asks first; Cancel
    // keeps the program running), then ends the program with the code without
    // writing the settings. Asked during start-up, it stops the start-up.
    void quit(int exitCode) override;
    bool openUrl(const QUrl& url) override;

    // The code of a quit asked in this run, if any.
    static std::optional<int> exitRequested();
    static void clearExitRequest();

protected:
    // Ends the application's event loop with the code.
    virtual void endEventLoop(int exitCode);
};
