#pragma once

// A strict structural check of the Gerber texts the run writes: format and
// unit first, apertures defined before use, regions closed, "M02*" last,
// nothing that could end a comment early, only the statements the run
// writes.

#include <QRegularExpression>
#include <QSet>
#include <QString>

inline QString VerifierGerber(const QString& text)
{
    if (text.contains(QLatin1Char('\n')))
        return QStringLiteral("line feed in the text");
    if (!text.endsWith(QStringLiteral("\rM02*\r")))
        return QStringLiteral("the text does not end with the line M02*");
    static const QRegularExpression aperture(QStringLiteral("^ADD(\\d+)(C,\\d*\\.\\d{3}|O,\\d*\\.\\d{3}X\\d*\\.\\d{3})(X\\d*\\.\\d{3}){1,2}$"));
    static const QRegularExpression point(QStringLiteral("^(G01|G03)?X(-?\\d{6,})Y(-?\\d{6,})(I-?\\d{6,}J-?\\d{6,})?D0([123])$"));
    static const QRegularExpression origin(QStringLiteral("^X0Y0D02$"));
    static const QRegularExpression select(QStringLiteral("^G54D(\\d+)$"));
    QSet<int> defined;
    bool format = false, unit = false, region = false, selected = false, ended = false;
    int at = 0;
    const int size = static_cast<int>(text.size());
    while (at < size) {
        const QChar c = text[at];
        if (c == QLatin1Char('\r') || c == QLatin1Char(' ')) {
            ++at;
            continue;
        }
        if (ended)
            return QStringLiteral("statement after M02*");
        if (c == QLatin1Char('%')) {
            const int close = static_cast<int>(text.indexOf(QStringLiteral("*%"), at));
            if (close < 0)
                return QStringLiteral("unclosed extended statement");
            const QString body = text.mid(at + 1, close - at - 1);
            at = close + 2;
            if (body.contains(QLatin1Char('*')) || body.contains(QLatin1Char('%')) || body.contains(QLatin1Char('\r')))
                return QStringLiteral("malformed extended statement ") + body;
            if (body == QStringLiteral("FSLAX43Y43")) {
                format = true;
            } else if (body == QStringLiteral("MOMM")) {
                if (!format)
                    return QStringLiteral("unit before format");
                unit = true;
            } else if (!format || !unit) {
                return QStringLiteral("statement before format and unit: ") + body;
            } else if (const auto m = aperture.match(body); m.hasMatch()) {
                const int code = m.captured(1).toInt();
                if (code < 10 || defined.contains(code))
                    return QStringLiteral("bad or repeated aperture ") + body;
                defined.insert(code);
            } else if (body != QStringLiteral("LPD") && body != QStringLiteral("LPC") && !body.startsWith(QStringLiteral("LN"))) {
                return QStringLiteral("unknown extended statement ") + body;
            }
            continue;
        }
        const int star = static_cast<int>(text.indexOf(QLatin1Char('*'), at));
        if (star < 0)
            return QStringLiteral("statement without its star");
        const QString word = text.mid(at, star - at);
        at = star + 1;
        if (word.startsWith(QStringLiteral("G04"))) {
            if (word.contains(QLatin1Char('%')) || word.contains(QLatin1Char('\r')))
                return QStringLiteral("bad comment ") + word;
            continue;
        }
        if (!format || !unit)
            return QStringLiteral("statement before format and unit: ") + word;
        if (word == QStringLiteral("M02")) {
            if (region)
                return QStringLiteral("region left open");
            ended = true;
        } else if (word == QStringLiteral("G36")) {
            if (region)
                return QStringLiteral("nested region");
            region = true;
        } else if (word == QStringLiteral("G37")) {
            if (!region)
                return QStringLiteral("region closed without being opened");
            region = false;
        } else if (word == QStringLiteral("G01") || word == QStringLiteral("G75")) {
        } else if (const auto m = select.match(word); m.hasMatch()) {
            if (region)
                return QStringLiteral("aperture selected in a region");
            if (!defined.contains(m.captured(1).toInt()))
                return QStringLiteral("aperture used before its definition: ") + word;
            selected = true;
        } else if (const auto p = point.match(word); p.hasMatch()) {
            const QString op = p.captured(5);
            if (op == QStringLiteral("3") && (region || !selected))
                return QStringLiteral("flash without aperture or in a region: ") + word;
            if (op == QStringLiteral("1") && !region && !selected)
                return QStringLiteral("draw without aperture: ") + word;
        } else if (!origin.match(word).hasMatch()) {
            return QStringLiteral("unknown statement ") + word;
        }
    }
    if (!ended)
        return QStringLiteral("no M02*");
    return {};
}
