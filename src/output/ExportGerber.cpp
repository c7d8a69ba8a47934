#include "output/ExportGerber.h"

#include "board/GerberEcriture.h"
#include "board/TableOuvertures.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "output/ExportGerberControles.h"
#include "output/ExportGerberDestination.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"

namespace {

const QString CR = QStringLiteral("\r");

} // namespace

ExportGerber::ExportGerber(const ExportGerberControles& controles, ExportGerberDestination& destination)
    : controles(controles)
    , destination(destination)
{
}

QString ExportGerber::L(const QString& word)
{
    return GerberEcriture::Nettoyer(LANGAGE::Langue(word, QStringLiteral("WindowExport")));
}

void ExportGerber::Executer(Class_Document* document)
{
    if (document == nullptr || !controles.CaseRoutage())
        return;
    const int32_t mode = controles.ModeCouches();
    TableOuvertures& table = TableOuvertures::Instance();
    table.Vider();

    QString mask = QStringLiteral("%LNSOLDERMASQUE*% %LPC*% G04") + L(QStringLiteral("Mask")) + QStringLiteral("*") + CR;
    document->IO_Exporter_Gerber(mask, GerberEcriture::PasseTrous);

    const QString origin = CR + QStringLiteral("X0Y0D02* G04 ") + L(QStringLiteral("Return to origin")) + QStringLiteral("*");
    QString body;
    QString text;
    bool exported = false;
    const bool toFiles = controles.BoutonDestination(ExportGerberControles::Document);
    for (int32_t i = document->lastLayerIndex(); i >= 0; --i) {
        if (exportee(*document, i, mode)) {
            table.DerniereOuverture = TableOuvertures::AucuneOuverture;
            // Appended in place: a board's layers run to megabytes, and
            // every temporary concatenation would copy them again.
            body += sectionCouche(*document, i);
            body += CR;
            body += mask;
            exported = true;
            if (toFiles) {
                text = fichier(*document, origin, body);
                enregistrer(*document, i, text);
                body.clear();
            }
        }
        EventLoop::yield();
    }
    if (controles.BoutonDestination(ExportGerberControles::PressePapiers)) {
        // Only the last text goes to the clipboard: it is put together once.
        if (exported && !toFiles)
            text = fichier(*document, origin, body);
        destination.PressePapiers(text);
    }
}

QString ExportGerber::fichier(const Class_Document& document, const QString& origin, const QString& body) const
{
    const QString head = entete(document) + listeOuvertures();
    const QString end = QStringLiteral("M02*");
    QString text;
    text.reserve(head.size() + 2 * origin.size() + body.size() + end.size() + 2 * CR.size());
    text += head;
    text += origin;
    text += body;
    text += origin;
    text += CR;
    text += end;
    text += CR;
    return text;
}

bool ExportGerber::exportee(const Class_Document& document, int32_t layer, int32_t mode) const
{
    switch (mode) {
    case ExportGerberControles::CouchesVisibles:
        return document.Couches[static_cast<size_t>(layer)].Visible;
    case ExportGerberControles::CoucheDeTravail:
        return layer == document.RoutageCoucheDeTravail;
    default:
        return true;
    }
}

QString ExportGerber::entete(const Class_Document& document) const
{
    return QStringLiteral("G04 ") + L(QStringLiteral("Exportation GERBER ONDES 3.1 -- Project "))
        + GerberEcriture::Nettoyer(document.NomDocument) + QStringLiteral("*") + CR + QStringLiteral("%FSLAX43Y43*%") + CR
        + QStringLiteral("%MOMM*%") + CR + QStringLiteral("G01*") + CR + CR;
}

QString ExportGerber::sectionCouche(Class_Document& document, int32_t layer) const
{
    QString section = CR + CR + QStringLiteral("%LNLayer*% %LPD*% G04") + L(QStringLiteral("layer")) + QString::number(layer)
        + QStringLiteral(" : ") + GerberEcriture::Nettoyer(document.Couches[static_cast<size_t>(layer)].Nom)
        + QStringLiteral("*");
    document.IO_Exporter_Gerber(section, layer);
    return section;
}

QString ExportGerber::listeOuvertures() const
{
    QString list = QStringLiteral("G04 ") + L(QStringLiteral("Appertures")) + QStringLiteral("*") + CR;
    for (const Ouverture_Gerber& record : TableOuvertures::Instance().Liste_Ouverture) {
        list += record.GenererOuverture();
        EventLoop::yield();
    }
    return list;
}

void ExportGerber::enregistrer(const Class_Document& document, int32_t layer, const QString& text)
{
    const QString proposition = document.NomDocument + QStringLiteral(" (") + LANGAGE::Langue(QStringLiteral("layer"), QStringLiteral("WindowExport"))
        + QString::number(layer) + QStringLiteral(").gbr");
    const QString path = destination.ChoisirFichier(proposition);
    if (path.isEmpty())
        return;
    if (!Files::writeAtomically(path, text.toLocal8Bit()))
        MethodesGlobales::Erreur(QStringLiteral("Error in writing file."), path, 2);
}
