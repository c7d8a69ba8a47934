#pragma once

#include <cstdint>
#include <functional>

// A scroll bar over a logical 64-bit range from -DemiLTotale to +DemiLTotale.
// The control itself counts in thousandths of half the range, so any range
// fits the platform's 32-bit bar. Moves made by the program are never
// reported; a move by the user is reported through ValueAsChanged.
class TotalesScrollBar {
public:
    // The logical value of a move by the user.
    std::function<void(int64_t)> ValueAsChanged;
    // The control values changed; the widget takes them.
    std::function<void()> ControlChanged;

    void SetSize(int64_t vue, int64_t totale, int64_t pas);
    void SetValue(int64_t v);
    void Scroll(int32_t d);
    int32_t GetValue() const;
    bool Get_NonBloquee() const { return NonBloquee; }
    // The control moved to c, by the user or by the program.
    void Event_ValueChanged(int32_t c);
    // Nothing to scroll: the control should be disabled.
    bool withoutTravel() const { return DemiLRestant <= 0; }

    int64_t DemiLTotale = 0;
    int64_t DemiLVue = 0;
    int64_t DemiLRestant = 0;
    bool NonBloquee = true;

    // The control's own values.
    int32_t Value = 0;
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    int32_t LineStep = 1;
    int32_t PageStep = 10;

private:
    void setControlValue(int64_t c);
};
