#pragma once

#include <QString>

// Error reporting and the status line.
namespace MethodesGlobales {

// level 1 fatal, 2 error, 3 message or refused operation.
void Erreur(const QString& message, const QString& detail, int level);
void Message(const QString& text);
void MessageEffacer();

} // namespace MethodesGlobales
