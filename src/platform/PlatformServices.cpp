/*
 * Keeps the one set of services the program uses. current hands out what install stored last, or a
 * built-in fallback when that is null.
 */
#include "platform/PlatformServices.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include <cstdio>
#include <cstdlib>

namespace {

// Without widgets a message goes to standard error; the application
// installs services that show a real message box.
class DefaultServices : public PlatformServices {
public:
    void showMessage(const QString& text) override
    {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }

    void quit(int exitCode) override
    {
        // exit only asks the event loop to end and then returns; with no application there is no
        // loop to ask.
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::exit(exitCode);
        else
            std::exit(exitCode);
    }

    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

PlatformServices*& installed()
{
    static PlatformServices* services = nullptr;
    return services;
}

} // namespace

PlatformServices& PlatformServices::current()
{
    static DefaultServices fallback;
    return installed() != nullptr ? *installed() : fallback;
}

void PlatformServices::install(PlatformServices* services)
{
    // Only the pointer is kept, so the object must live as long as it is installed.
    installed() = services;
}
