#pragma once

#include <QString>
#include <QUrl>

// What the program asks of its host beyond files: a message box, quitting
// with an exit code and opening a URL. The application installs the real
// ones; tests install doubles that record the calls.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void showMessage(const QString& text) = 0;
    virtual void quit(int exitCode) = 0;
    virtual bool openUrl(const QUrl& url) = 0;

    static PlatformServices& current();
    // Takes effect until replaced; nullptr restores the default services.
    static void install(PlatformServices* services);
};
