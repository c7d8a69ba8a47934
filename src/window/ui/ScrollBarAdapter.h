#pragma once

#include <QScrollBar>

class TotalesScrollBar;

// The platform bar of a logical 64-bit bar: takes the logical bar's control
// values without reporting them back, and reports the user's moves to it.
// A bar with nothing to scroll is disabled.
class ScrollBarAdapter : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarAdapter(TotalesScrollBar& bar, Qt::Orientation orientation, QWidget* parent);

    void takeControlValues();

private:
    TotalesScrollBar& logical;
};
