/*
 * Joins a Qt scroll bar to a logical one: the constructor connects both directions, then takes the
 * first values.
 */
#include "window/ui/ScrollBarAdapter.h"

#include "window/TotalesScrollBar.h"

#include <QSignalBlocker>

ScrollBarAdapter::ScrollBarAdapter(TotalesScrollBar& bar, Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
    , logical(bar)
{
    logical.ControlChanged = [this] { takeControlValues(); };
    connect(this, &QScrollBar::valueChanged, this, [this](int value) { logical.Event_ValueChanged(value); });
    takeControlValues();
}

void ScrollBarAdapter::takeControlValues()
{
    // Without the blocker setRange() and setValue() would emit valueChanged and send the logical
    // bar its own values as a user's move.
    const QSignalBlocker blocker(this);
    const bool usable = logical.Minimum < logical.Maximum;
    setEnabled(usable);
    setRange(usable ? logical.Minimum : 0, usable ? logical.Maximum : 0);
    setSingleStep(std::max(logical.LineStep, 1));
    setPageStep(std::max(logical.PageStep, 1));
    setValue(usable ? logical.Value : 0);
}
