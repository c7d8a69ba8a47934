#pragma once

#include <QString>

// The one-line message field of the tool palette, where prompts and notices
// appear. The palette installs itself here; until then messages go nowhere.
class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;

    // nullptr when none is installed.
    static StatusLine* current();
    static void install(StatusLine* line);
};
