/*
 * Walks a Gerber text once and returns its first error as text, or an empty string. checkGerber
 * cuts the text into statements enclosed in percent signs and words ended by a star, and passes
 * each to one Verification object. That object remembers the format, unit, apertures, mode and
 * open contour, so each answer depends on the statements before it and they must be passed in the
 * order of the text. The walk stops at the first error.
 */
#pragma once

// A strict structural check of the Gerber texts the run writes: printable
// ASCII with CR line ends, format and unit first, apertures defined before
// use and never with a zero hole, coordinates with the digits "%FSLAX43Y43*%"
// allows, an interpolation mode before the first draw, "G75*" before arcs,
// regions closed and each of their contours ending where it started, nothing
// that could end a comment early, "M02*" last, and only the statements the
// run writes.

#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace GerberCheck {

using Point = std::pair<qint64, qint64>;

// The walk through one text; each step answers an error or nothing.
class Verification {
public:
    // Takes the body without its percent signs and final star. The format has to come first, then
    // the unit, and all others need both.
    QString extended(const QString& body)
    {
        // The third group takes the optional hole sizes: "ADD10C,1.000X0.500" gives code 10 and
        // the hole "X0.500".
        static const QRegularExpression aperture(
            QStringLiteral("^ADD(\\d+)(C,\\d*\\.\\d{3}|O,\\d*\\.\\d{3}X\\d*\\.\\d{3})((X\\d*\\.\\d{3}){0,2})$"));
        // Matches "X0.000" and "X.000" but not "X0.500". It is applied to the hole part only, so
        // the second size of an O aperture is never taken for a hole.
        static const QRegularExpression zeroHole(QStringLiteral("X0*\\.000(?=X|$)"));
        // The body runs up to the first "*%", so a star or percent sign inside means that an
        // earlier statement was not closed properly.
        if (body.contains(QLatin1Char('*')) || body.contains(QLatin1Char('%')) || body.contains(QLatin1Char('\r')))
            return QStringLiteral("malformed extended statement ") + body;
        if (body == QStringLiteral("FSLAX43Y43")) {
            format = true;
            return {};
        }
        if (body == QStringLiteral("MOMM")) {
            if (!format)
                return QStringLiteral("unit before format");
            unit = true;
            return {};
        }
        if (!format || !unit)
            return QStringLiteral("statement before format and unit: ") + body;
        if (const auto m = aperture.match(body); m.hasMatch()) {
            const int code = m.captured(1).toInt();
            // toInt gives 0 for a number too large for an int, so such a code is refused here as
            // well.
            if (code < 10 || defined.contains(code))
                return QStringLiteral("bad or repeated aperture ") + body;
            if (zeroHole.match(m.captured(3)).hasMatch())
                return QStringLiteral("aperture with a zero hole ") + body;
            defined.insert(code);
            return {};
        }
        if (body != QStringLiteral("LPD") && body != QStringLiteral("LPC") && !body.startsWith(QStringLiteral("LN")))
            return QStringLiteral("unknown extended statement ") + body;
        return {};
    }

    // Takes one statement without its star. Comments are accepted even before the format and unit;
    // everything after them in this method needs both.
    QString word(const QString& word)
    {
        // Coordinates need six or seven digits, so a short zero passes only as the exact word
        // "X0Y0D02", which has its own pattern.
        static const QRegularExpression point(
            QStringLiteral("^(G0[123])?X(-?\\d{6,7})Y(-?\\d{6,7})(I-?\\d{6,7}J-?\\d{6,7})?D0([123])$"));
        static const QRegularExpression origin(QStringLiteral("^X0Y0D02$"));
        static const QRegularExpression select(QStringLiteral("^G54D(\\d+)$"));
        if (word.startsWith(QStringLiteral("G04"))) {
            // A star needs no test, because it would already have ended the word.
            if (word.contains(QLatin1Char('%')) || word.contains(QLatin1Char('\r')))
                return QStringLiteral("bad comment ") + word;
            return {};
        }
        if (!format || !unit)
            return QStringLiteral("statement before format and unit: ") + word;
        if (word == QStringLiteral("M02")) {
            if (region)
                return QStringLiteral("region left open");
            ended = true;
            return {};
        }
        // The comma expression opens the region, forgets the previous contour and returns an empty
        // text, in that order.
        if (word == QStringLiteral("G36"))
            return region ? QStringLiteral("nested region") : (region = true, contour.reset(), QString());
        if (word == QStringLiteral("G37")) {
            if (!region)
                return QStringLiteral("region closed without being opened");
            region = false;
            return contourClosed();
        }
        if (word == QStringLiteral("G01") || word == QStringLiteral("G02") || word == QStringLiteral("G03")) {
            mode = word;
            return {};
        }
        if (word == QStringLiteral("G75")) {
            multiQuadrant = true;
            return {};
        }
        if (const auto m = select.match(word); m.hasMatch()) {
            // A region is filled without an aperture, so a selection inside one is refused.
            if (region)
                return QStringLiteral("aperture selected in a region");
            if (!defined.contains(m.captured(1).toInt()))
                return QStringLiteral("aperture used before its definition: ") + word;
            selected = true;
            return {};
        }
        if (origin.match(word).hasMatch())
            return operation(word, QStringLiteral("2"), { 0, 0 });
        const auto p = point.match(word);
        if (!p.hasMatch())
            return QStringLiteral("unknown statement ") + word;
        // The mode is kept for later coordinates that carry none, so it must be updated before the
        // arc offsets are judged.
        if (!p.captured(1).isEmpty())
            mode = p.captured(1);
        if (!p.captured(4).isEmpty() && mode == QStringLiteral("G01"))
            return QStringLiteral("arc offsets in linear mode: ") + word;
        return operation(word, p.captured(5), { p.captured(2).toLongLong(), p.captured(3).toLongLong() });
    }

    QString end() const { return ended ? QString() : QStringLiteral("no M02*"); }
    bool finished() const { return ended; }

private:
    // Checks a flash, move or draw against the current state. The position changes only at the
    // end, so the checks still see where the previous operation stopped.
    QString operation(const QString& word, const QString& op, Point at)
    {
        if (op == QStringLiteral("3")) {
            if (region || !selected)
                return QStringLiteral("flash without aperture or in a region: ") + word;
        } else if (op == QStringLiteral("2")) {
            // A move inside a region ends one contour and starts another. The old one must be
            // tested before its start is replaced.
            if (region) {
                if (const QString error = contourClosed(); !error.isEmpty())
                    return error;
                contour = Contour { at, false };
            }
        } else {
            // Inside a region a draw needs no aperture, but it does need a contour begun by a
            // move.
            if (!region && !selected)
                return QStringLiteral("draw without aperture: ") + word;
            if (mode.isEmpty())
                return QStringLiteral("draw before any interpolation mode: ") + word;
            if (mode != QStringLiteral("G01") && !multiQuadrant)
                return QStringLiteral("arc before G75*: ") + word;
            if (region && !contour)
                return QStringLiteral("contour without its start: ") + word;
            if (region)
                contour->drawn = true;
        }
        current = at;
        return {};
    }
    QString contourClosed() const
    {
        // A contour with only its starting move passes. Once drawn, it has to return exactly:
        // started at (100000, 100000), it must end on those same integers.
        if (contour && contour->drawn && current != contour->start)
            return QStringLiteral("contour not closed");
        return {};
    }

    struct Contour {
        Point start;
        bool drawn;
    };

    QSet<int> defined;
    bool format = false, unit = false, region = false, selected = false, ended = false, multiQuadrant = false;
    // Empty until the first G01, G02 or G03, which is how a draw without a mode is recognized.
    QString mode;
    Point current { 0, 0 };
    // Holds no value between G36 and the first move of the region.
    std::optional<Contour> contour;
};

// A line feed is refused: carriage return is the only control character accepted.
inline bool printable(QChar c)
{
    return c == QLatin1Char('\r') || (c.unicode() >= 0x20 && c.unicode() < 0x7F);
}

} // namespace GerberCheck

// The first fault of the text, or an empty text when it has none.
inline QString checkGerber(const QString& text)
{
    for (const QChar c : text) {
        if (!GerberCheck::printable(c))
            return QStringLiteral("character %1 outside printable ASCII").arg(c.unicode());
    }
    if (!text.endsWith(QStringLiteral("\rM02*\r")))
        return QStringLiteral("the text does not end with the line M02*");
    GerberCheck::Verification check;
    int at = 0;
    const int size = static_cast<int>(text.size());
    while (at < size) {
        const QChar c = text[at];
        // Spaces and line ends are skipped only between statements; inside one they stay part of
        // its text.
        if (c == QLatin1Char('\r') || c == QLatin1Char(' ')) {
            ++at;
            continue;
        }
        // Comes after the skipping above, so line ends may follow M02* but no other statement can.
        if (check.finished())
            return QStringLiteral("statement after M02*");
        QString error;
        if (c == QLatin1Char('%')) {
            const int close = static_cast<int>(text.indexOf(QStringLiteral("*%"), at));
            if (close < 0)
                return QStringLiteral("unclosed extended statement");
            // For "%MOMM*%" starting at 0, the close is found at 5, the body is the four
            // characters "MOMM" and the walk resumes at 7.
            error = check.extended(text.mid(at + 1, close - at - 1));
            at = close + 2;
        } else {
            const int star = static_cast<int>(text.indexOf(QLatin1Char('*'), at));
            if (star < 0)
                return QStringLiteral("statement without its star");
            error = check.word(text.mid(at, star - at));
            at = star + 1;
        }
        if (!error.isEmpty())
            return error;
    }
    return check.end();
}
