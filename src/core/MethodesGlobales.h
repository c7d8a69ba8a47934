#pragma once

#include <QString>

// Error reporting and the status line.
namespace MethodesGlobales {

// Where the error window asks users to write and the mail report goes.
inline constexpr char ReportAddress[] = "ondes-errors@example.org";
inline constexpr char ReportSubject[] = "Ondes_Repport_Errors_V4B1";

// The run's error history, offered as a mail at quit; only appended to.
inline QString HistoriqueErreurs;

// level 1 fatal, 2 error, 3 message or refused operation. Translates the
// message in "Errors", logs levels below 3, shows the report and records it
// in the history; never waits for the user. The detail follows the message
// after a space (none when the message ends with one), control characters
// escaped; a detail that starts with a carriage return is shown on the line
// below the message.
void Erreur(const QString& message, const QString& detail, int level);
// The text Erreur shows for the message and detail, for a caller that makes
// it part of a report of its own.
QString errorText(const QString& message, const QString& detail);
// Appends one dated line to the error log when a log is open.
void Fichier_Rapporter_Une_Erreur(const QString& text);
// Appends the text to the run's error history when level reaches the report level.
void Erreur_AjouterHistorique(const QString& text, int level);
// Opens the user's mail client on the history, when there is one.
void Erreurs_RepportByMail();

// Writes the status line while AfficherCommentaires is on.
void Message(const QString& text);
// Empties the status line whatever the setting.
void MessageEffacer();

} // namespace MethodesGlobales
