#pragma once

#include "core/ui/WindowChapter.h"

#include <QString>

class QShowEvent;

// A control laid out in English that translates its texts, in the chapter of
// its window, at its first show: that comes after the window has declared its
// title, and before the user sees the control.
template <class Control> class TranslatedControl : public Control {
public:
    using Control::Control;

    QString WinName;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!opened) {
            opened = true;
            WinName = chapterOfWindow(*this);
            Event_Open();
        }
        Control::showEvent(event);
    }
    // Translates the control's texts in the chapter WinName.
    virtual void Event_Open() = 0;

private:
    bool opened = false;
};
