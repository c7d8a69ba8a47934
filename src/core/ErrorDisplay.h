#pragma once

#include <QString>

// Shows one report to the user. The error window of the widget layer
// installs itself here; until then reports are only logged and recorded.
class ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;
    virtual void show(const QString& text, int level) = 0;

    // nullptr when none is installed.
    static ErrorDisplay* current();
    static void install(ErrorDisplay* display);
};
