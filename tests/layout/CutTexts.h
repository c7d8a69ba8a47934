#pragma once

#include <QStringList>

class QMenu;
class QWidget;

// What a person would see cut in a window: every text of a label, button,
// check box, radio button, field, pop-up, group title, tab, list row or
// menu-bar entry that its font draws wider or taller than the room its
// control leaves it (the style's contents rectangle, clipped by the
// control's parents), tabs hidden behind the tab bar's arrows, a group
// title under another control, and a window larger than the screen the
// program is made for. One line a fault, empty when nothing is cut.
QStringList cutTexts(QWidget& window);

// The same for the entries of a menu, and a separator that shows a text.
QStringList cutTexts(QMenu& menu);
