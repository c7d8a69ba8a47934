#pragma once

#include "platform/PlatformServices.h"

#include <QStringList>
#include <vector>

// Records what the program asked of its host instead of doing it; installed
// for the lifetime of the object.
class RecordingServices : public PlatformServices {
public:
    RecordingServices() { PlatformServices::install(this); }
    ~RecordingServices() override { PlatformServices::install(nullptr); }

    void showMessage(const QString& text) override { messages << text; }
    void quit(int exitCode) override { exitCodes.push_back(exitCode); }
    bool openUrl(const QUrl& url) override
    {
        urls << url.toString();
        return true;
    }

    QStringList messages;
    std::vector<int> exitCodes;
    QStringList urls;
};
