#pragma once

#include <QString>

// Error reporting and the status line.
namespace MethodesGlobales {

// level 1 fatal, 2 error, 3 message or refused operation.
void Erreur(const QString& message, const QString& detail, int level);
// Appends one dated line to the error log when a log is open.
void Fichier_Rapporter_Une_Erreur(const QString& text);
// Appends the text to the run's error history when level reaches the report level.
void Erreur_AjouterHistorique(const QString& text, int level);
void Message(const QString& text);
void MessageEffacer();

} // namespace MethodesGlobales
