#pragma once

#include <QString>

class QWidget;

// The chapter that the control's window declared for its current title
// (reported and empty when it declared none).
QString chapterOfWindow(const QWidget& control);
