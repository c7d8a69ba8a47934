/*
 * Parses a shortcut string by splitting it at the plus signs: the last word gives the key, the
 * words before it the modifiers, and their codes are or-ed into one integer. Words match
 * case-sensitively, and one that is not recognised makes the whole result an empty sequence rather
 * than a partial shortcut.
 */
#include "app/MenuShortcut.h"

#include <QStringList>

namespace MenuShortcut {

namespace {

int modifierOf(const QString& word)
{
    if (word == u"Cmd")
        return Qt::CTRL;
    if (word == u"Shift")
        return Qt::SHIFT;
    if (word == u"Option")
        return Qt::ALT;
    if (word == u"Control")
        return Qt::META;
    return -1;
}

int keyOf(const QString& key)
{
    if (key == u"backspace")
        return Qt::Key_Backspace;
    if (key == u",")
        return Qt::Key_Comma;
    if (key.size() == 1 && key[0].isLetterOrNumber() && key[0].unicode() < 128)
        return key[0].toUpper().unicode(); // Qt::Key_A.. and Qt::Key_0.. are the ASCII codes
    return 0;
}

} // namespace

QKeySequence fromNotation(const QString& notation)
{
    if (notation.isEmpty())
        return {};
    QStringList words = notation.split(u'+');
    // Splitting yields at least one word, so takeLast has something to take; "Cmd+Shift+S" leaves
    // Cmd and Shift in words and S as the key.
    const QString key = words.takeLast();
    int combination = keyOf(key);
    if (combination == 0)
        return {};
    for (const QString& word : words) {
        const int modifier = modifierOf(word);
        if (modifier < 0)
            return {};
        combination |= modifier;
    }
    return QKeySequence(combination);
}

} // namespace MenuShortcut
