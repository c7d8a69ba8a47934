/*
 * Splits the text into rows of equal length, then draws them down the page in one pass. The
 * running baseline y alone decides when a page ends and when the header is drawn, so both rest on
 * its exact steps.
 */
#include "output/RuledTable.h"

#include "output/PageGraphics.h"
#include "platform/EventLoop.h"

#include <QStringList>
#include <vector>

namespace {

constexpr int32_t Pas = 20;
constexpr int32_t LigneEntete = 22;

using Table = std::vector<QStringList>;

// Each line cut to the header's column count; a missing cell is empty.
Table splitText(const QString& text)
{
    const QStringList lines = text.split(QChar(13));
    // A split gives at least one line and one cell, so even an empty text has a header of one
    // column.
    const qsizetype columns = lines.first().split(QChar(9)).size();
    Table table;
    for (const QString& line : lines) {
        QStringList cells = line.split(QChar(9)).mid(0, columns);
        while (cells.size() < columns)
            cells << QString();
        table.push_back(cells);
        EventLoop::yield();
    }
    return table;
}

void drawRow(PageGraphics& page, const QStringList& cells, int32_t columnWidth, int32_t baseline)
{
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (!cells[c].isEmpty())
            page.DrawString(cells[c], static_cast<int32_t>(c) * columnWidth, baseline);
        EventLoop::yield();
    }
}

} // namespace

void RuledTable::Imprimer(const QString& text, PageGraphics& page)
{
    const Table table = splitText(text);
    const int32_t width = page.Width();
    const int32_t height = page.Height();
    page.SetTextSize(12);
    const int32_t columns = static_cast<int32_t>(table.front().size());
    const int32_t columnWidth = columns > 0 ? width / columns : 0;
    int32_t y = 0;
    // One row more than the text has lines after the header: the last is empty.
    for (size_t r = 1; r <= table.size(); ++r) {
        y += Pas;
        if (y > height) {
            page.NextPage();
            y = Pas;
        }
        // True for the first row and after each page break: the header takes baseline 20 and the
        // row moves to 40. With a height of 100, rows land at 40, 60, 80 and 100, and the next one
        // opens a new page.
        if (y == Pas) {
            drawRow(page, table.front(), columnWidth, Pas);
            page.DrawLine(0, LigneEntete, width, LigneEntete);
            y = 2 * Pas;
        }
        if (r < table.size())
            drawRow(page, table[r], columnWidth, y);
        EventLoop::yield();
    }
}
