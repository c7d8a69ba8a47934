#pragma once

#include <QString>

class PageGraphics;

// Prints a text of lines separated by carriage returns, cells separated by
// Tabs, as a ruled table: equal columns across the page, the first line as
// a header repeated at the top of every page.
namespace RuledTable {

void Imprimer(const QString& text, PageGraphics& page);

} // namespace RuledTable
