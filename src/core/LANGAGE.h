#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Translation of every text the user sees: the English text is the key,
// looked up in the chapter of the window or area that shows it. The rows come
// from the chosen language file and the English reference file, matched
// entry by entry.
namespace LANGAGE {

// Translation is on; while false, Langue answers the English text.
extern bool Langue_Chargee;

// Loads the language named by Variables::FichierLangue, asking the user first
// when none was chosen; true when every chapter loaded and there was one.
// Ends the program when the language folder is missing.
bool Langue_LireFichier();

// "/n" becomes a line break and each "/val" the next of values.
QString Langue(const QString& text, const QString& chapter, const QVariantList& values = {});
// The same without values and without reporting a chapter or word missing
// from the language file (missing tells), so that any thread may ask while
// no language loads.
QString quietTranslation(const QString& text, const QString& chapter, bool& missing);

// The first declaration of a title wins.
void Lang_DeclareWinName(const QString& title, const QString& chapter);
// The chapter declared for the window title, or empty (reported).
QString Lang_GetWinName(const QString& title);

// Reports a translation problem to the status line (when
// Variables::DisplayMissingTraduction), the error log and the error history;
// never to the error window.
void Erreur_NonLangue(const QString& message);

// The rows: chapter, English key and translation at one index.
const QStringList& Chapitre();
const QStringList& Anglais();
const QStringList& Traduction();

// Shown by the loader when no language was chosen; the widget layer installs
// the language chooser window.
void setLanguageChooser(std::function<void()> chooser);

// Where translation problems go; tests replace them to watch the routing.
struct ReportTargets {
    std::function<void(const QString&)> statusLine;
    std::function<void(const QString&)> errorLog;
    std::function<void(const QString&, int)> errorHistory;
};
ReportTargets defaultReportTargets();
void setReportTargets(ReportTargets targets);

// Back to the state of a program that has just started: no rows, no window
// titles, translation off. The program itself never clears them.
void resetState();

} // namespace LANGAGE
