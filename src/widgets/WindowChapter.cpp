/*
 * Finds a control's chapter from the title its top-level window has at the moment of the call.
 */
#include "widgets/WindowChapter.h"

#include "core/LANGAGE.h"

#include <QWidget>

QString chapterOfWindow(const QWidget& control)
{
    return LANGAGE::Lang_GetWinName(control.window()->windowTitle());
}
