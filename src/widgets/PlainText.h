#pragma once

#include <QString>
#include <QTextDocument>

// Texts that come from a file, a path or the user show as they are. Qt takes
// a text that looks like markup for rich text ("<h1>" a heading, "<img src=…>"
// a picture read from the disk): labels and message boxes showing such texts
// are set to plain text, and tooltips, which have no such setting, get their
// text through here.
namespace PlainText {

// A text the tooltip would take for markup, turned into the markup that
// shows it as it is; any other text as it is.
inline QString toolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

// Menu entries and button captions take '&' for the mark of a shortcut key
// and hide it ("R&D.OND" would show "RD.OND"); doubled, it shows.
inline QString menuEntry(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace PlainText
