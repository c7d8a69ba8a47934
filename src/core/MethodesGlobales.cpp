#include "core/MethodesGlobales.h"

#include "core/ErrorDisplay.h"
#include "core/LANGAGE.h"
#include "core/StatusLine.h"
#include "core/Variables.h"
#include "platform/Dates.h"
#include "platform/PlatformServices.h"

#include <QDateTime>
#include <QUrl>

namespace MethodesGlobales {

void Erreur(const QString& message, const QString& detail, int level)
{
    const QString text = LANGAGE::Langue(message, QStringLiteral("Errors"));
    if (level < 3)
        Fichier_Rapporter_Une_Erreur(text + detail);
    if (ErrorDisplay* display = ErrorDisplay::current())
        display->show(text + detail, level);
    Erreur_AjouterHistorique(QString::number(level) + QStringLiteral(" : ") + message + detail, level);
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
        line->setText(text);
}

void MessageEffacer()
{
    if (StatusLine* line = StatusLine::current())
        line->setText(QString());
}

} // namespace MethodesGlobales
