/*
 * Converts between logical positions and control values in thousandths of half the range. Sizing
 * sets the bounds that later moves are clamped to, so it comes first. Program moves clear
 * NonBloquee while the widget is notified, so a change echoed back during that call is stored but
 * not reported.
 */
#include "window/TotalesScrollBar.h"

#include "platform/SafeMath.h"

#include <algorithm>

namespace {

// Thousandths of half the range, truncated.
int64_t thousandths(int64_t length, int64_t half)
{
    // A half of 0 counts as 1, which avoids a division by zero.
    return static_cast<int64_t>(static_cast<double>(length) * 1000.0 / static_cast<double>(std::max<int64_t>(half, 1)));
}

} // namespace

void TotalesScrollBar::SetSize(int64_t vue, int64_t totale, int64_t pas)
{
    NonBloquee = false;
    DemiLTotale = totale / 2;
    DemiLVue = vue;
    // With vue 250 and totale 2000, half is 1000 and 750 remains: the control runs from -750 to
    // 750 with a page of 250.
    DemiLRestant = DemiLTotale - DemiLVue;
    Maximum = SafeMath::saturate(thousandths(DemiLRestant, DemiLTotale));
    Minimum = -Maximum;
    PageStep = SafeMath::saturate(thousandths(DemiLVue, DemiLTotale));
    if (pas > 0)
        LineStep = SafeMath::saturate(thousandths(pas, DemiLTotale));
    if (DemiLRestant <= 0) {
        Value = 0;
        if (ControlChanged)
            ControlChanged();
        if (ValueAsChanged)
            ValueAsChanged(0);
    } else {
        // Value stays in thousandths, so the logical position scales with the new range.
        setControlValue(Value);
    }
    NonBloquee = true;
}

void TotalesScrollBar::SetValue(int64_t v)
{
    NonBloquee = false;
    setControlValue(thousandths(v, DemiLTotale));
    NonBloquee = true;
}

void TotalesScrollBar::Scroll(int32_t d)
{
    NonBloquee = false;
    setControlValue(static_cast<int64_t>(Value + static_cast<double>(d) * 1000.0 / std::max<int64_t>(DemiLTotale, 1)));
    NonBloquee = true;
}

int32_t TotalesScrollBar::GetValue() const
{
    // Truncation can lose a little: with half 3000, 1234 is stored as 411 and read back as 1233.
    return SafeMath::saturate(SafeMath::mul64(Value, DemiLTotale) / 1000);
}

void TotalesScrollBar::Event_ValueChanged(int32_t c)
{
    Value = c;
    if (NonBloquee && ValueAsChanged)
        ValueAsChanged(SafeMath::mul64(Value, DemiLTotale) / 1000);
}

// The control keeps its value inside its range, as a platform bar does; a
// bar with no range holds 0.
void TotalesScrollBar::setControlValue(int64_t c)
{
    Value = Minimum <= Maximum ? SafeMath::saturate(std::clamp<int64_t>(c, Minimum, Maximum)) : 0;
    if (ControlChanged)
        ControlChanged();
}
