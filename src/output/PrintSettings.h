#pragma once

#include <QPageLayout>
#include <QString>

// The document's printer-setup string: a short text of the page layout,
// "page W H orientation margins L T R B", lengths in millimetres.
namespace PrintSettings {

QString Texte(const QPageLayout& layout);
// An invalid layout for an empty or unreadable text.
QPageLayout Lire(const QString& text);

} // namespace PrintSettings
