/*
 * Saves a page layout as one line of nine words, in millimetres, and reads it back. An invalid
 * layout is written as an empty string, and text that does not fit the pattern is read as an
 * invalid layout.
 */
#include "output/PrintSettings.h"

#include <QPageSize>
#include <QSizeF>
#include <QStringList>

namespace {

QString numberText(qreal value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QString PrintSettings::Texte(const QPageLayout& layout)
{
    if (!layout.isValid())
        return QString();
    // The size is the paper's own, not turned: A4 landscape begins page 210.00 297.00 landscape.
    const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    return QStringLiteral("page %1 %2 %3 margins %4 %5 %6 %7")
        .arg(numberText(size.width()), numberText(size.height()),
            layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
            numberText(margins.left()), numberText(margins.top()), numberText(margins.right()), numberText(margins.bottom()));
}

QPageLayout PrintSettings::Lire(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 9 || words[0] != QLatin1String("page") || words[4] != QLatin1String("margins"))
        return QPageLayout();
    double values[6];
    // Where the six numbers stand among the nine words: paper width and height, then the margins.
    const int at[6] = { 1, 2, 5, 6, 7, 8 };
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = words[at[i]].toDouble(&ok);
        if (!ok || values[i] < 0 || values[i] > 100000)
            return QPageLayout();
    }
    // A margin may be 0, a side of the paper may not.
    if (values[0] <= 0 || values[1] <= 0)
        return QPageLayout();
    const QPageLayout::Orientation orientation
        = words[3] == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The fuzzy match lets a size rounded to two decimals still be recognised as a standard paper.
    const QPageSize size(QSizeF(values[0], values[1]), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(
        size, orientation, QMarginsF(values[2], values[3], values[4], values[5]), QPageLayout::Millimeter);
}
