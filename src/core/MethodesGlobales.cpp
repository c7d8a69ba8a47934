#include "core/MethodesGlobales.h"

#include "core/ErrorDisplay.h"
#include "core/LANGAGE.h"
#include "core/StatusLine.h"
#include "core/Variables.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/PlatformServices.h"
#include "platform/TextTools.h"

#include <QDateTime>
#include <QUrl>

namespace MethodesGlobales {

namespace {

// The detail often comes from a file: its control characters are escaped so
// that it stays on the report's line, and it is set apart from a message
// that does not end with its own separator. A detail that starts with a
// carriage return (a path, as the callers give it) goes on a line of its own.
// The bytes of a name that are not text show as U+FFFD.
QString withDetail(const QString& message, const QString& given)
{
    const QString detail = Files::shownName(given);
    if (detail.isEmpty())
        return message;
    if (detail.front() == u'\r')
        return message + u'\r' + TextTools::escapeControls(detail.mid(1));
    const QString shown = TextTools::escapeControls(detail);
    if (message.isEmpty() || message.back().isSpace())
        return message + shown;
    return message + u' ' + shown;
}

} // namespace

QString errorText(const QString& message, const QString& detail)
{
    return withDetail(LANGAGE::Langue(message, QStringLiteral("Errors")), detail);
}

void Erreur(const QString& message, const QString& detail, int level)
{
    const QString text = errorText(message, detail);
    if (level < 3)
        Fichier_Rapporter_Une_Erreur(text);
    if (ErrorDisplay* display = ErrorDisplay::current())
        display->show(text, level);
    Erreur_AjouterHistorique(QString::number(level) + QStringLiteral(" : ") + withDetail(message, detail), level);
}

void Fichier_Rapporter_Une_Erreur(const QString& text)
{
    QFile* log = Variables::FichierTexteErreur.get();
    if (log == nullptr)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString line
        = Dates::shortDate(now) + QStringLiteral(" , ") + Dates::shortTime(now) + QStringLiteral(" : ") + text + u'\n';
    // Flushed at once so the log keeps what led to a crash.
    log->write(line.toUtf8());
    log->flush();
}

void Erreur_AjouterHistorique(const QString& text, int level)
{
    if (level >= Variables::PrefOrdreErreurReport)
        HistoriqueErreurs += text + QStringLiteral("\n\r");
}

void Erreurs_RepportByMail()
{
    if (HistoriqueErreurs.isEmpty())
        return;
    const QByteArray url = QByteArrayLiteral("mailto:") + ReportAddress + QByteArrayLiteral("?subject=") + ReportSubject
        + QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(HistoriqueErreurs);
    PlatformServices::current().openUrl(QUrl::fromEncoded(url, QUrl::StrictMode));
}

void Message(const QString& text)
{
    StatusLine* line = StatusLine::current();
    if (Variables::AfficherCommentaires && line != nullptr)
        line->setText(Files::shownName(text));
}

void MessageEffacer()
{
    if (StatusLine* line = StatusLine::current())
        line->setText(QString());
}

} // namespace MethodesGlobales
