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

#include <algorithm>

namespace {

// Bytes a board object takes in a layer section, about: enough that a
// section seldom grows its buffer more than once.
constexpr qsizetype OctetsParObjet = 64;

} // namespace

ExportGerber::ExportGerber(const ExportGerberControles& controles, ExportGerberDestination& destination)
    : controles(controles)
    , destination(destination)
{
}

QByteArray ExportGerber::L(const QString& word)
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

    QByteArray mask = "%LNSOLDERMASQUE*% %LPC*% G04" + L(QStringLiteral("Mask")) + "*\r";
    document->IO_Exporter_Gerber(mask, GerberEcriture::PasseTrous);

    const QByteArray origin = "\rX0Y0D02* G04 " + L(QStringLiteral("Return to origin")) + '*';
    const qsizetype estimate = static_cast<qsizetype>(document->Objets.size()) * OctetsParObjet + mask.size();
    QByteArray body;
    QByteArray text;
    bool exported = false;
    const bool toFiles = controles.BoutonDestination(ExportGerberControles::Document);
    for (int32_t i = document->lastLayerIndex(); i >= 0; --i) {
        if (exportee(*document, i, mode)) {
            table.DerniereOuverture = TableOuvertures::AucuneOuverture;
            // Doubling, so that the clipboard's growing text is not copied at every layer.
            if (body.capacity() < body.size() + estimate)
                body.reserve(std::max(2 * body.capacity(), body.size() + estimate));
            sectionCouche(body, *document, i);
            body += '\r';
            body += mask;
            exported = true;
            if (toFiles) {
                text = fichier(*document, origin, body);
                enregistrer(*document, i, text);
                body.resize(0); // keeps its room for the next layer
            }
        }
        EventLoop::yield();
    }
    if (controles.BoutonDestination(ExportGerberControles::PressePapiers)) {
        // Only the last text goes to the clipboard: it is put together once.
        if (exported && !toFiles)
            text = fichier(*document, origin, body);
        destination.PressePapiers(QString::fromLatin1(text));
    }
}

QByteArray ExportGerber::fichier(const Class_Document& document, const QByteArray& origin, const QByteArray& body) const
{
    const QByteArray head = entete(document) + listeOuvertures();
    const QByteArray end = "\rM02*\r";
    QByteArray text;
    text.reserve(head.size() + 2 * origin.size() + body.size() + end.size());
    text += head;
    text += origin;
    text += body;
    text += origin;
    text += end;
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

QByteArray ExportGerber::entete(const Class_Document& document) const
{
    return "G04 " + L(QStringLiteral("Exportation GERBER ONDES 3.1 -- Project "))
        + GerberEcriture::Nettoyer(document.NomDocument) + "*\r%FSLAX43Y43*%\r%MOMM*%\rG01*\r\r";
}

void ExportGerber::sectionCouche(QByteArray& body, Class_Document& document, int32_t layer) const
{
    body += "\r\r%LNLayer*% %LPD*% G04";
    body += L(QStringLiteral("layer"));
    body += QByteArray::number(layer);
    body += " : ";
    body += GerberEcriture::Nettoyer(document.Couches[static_cast<size_t>(layer)].Nom);
    body += '*';
    document.IO_Exporter_Gerber(body, layer);
}

QByteArray ExportGerber::listeOuvertures() const
{
    QByteArray list = "G04 " + L(QStringLiteral("Appertures")) + "*\r";
    for (const Ouverture_Gerber& record : TableOuvertures::Instance().Liste_Ouverture) {
        list += record.GenererOuverture();
        EventLoop::yield();
    }
    return list;
}

void ExportGerber::enregistrer(const Class_Document& document, int32_t layer, const QByteArray& text)
{
    const QString proposition = document.NomDocument + QStringLiteral(" (")
        + LANGAGE::Langue(QStringLiteral("layer"), QStringLiteral("WindowExport")) + QString::number(layer)
        + QStringLiteral(").gbr");
    const QString path = destination.ChoisirFichier(proposition);
    if (path.isEmpty())
        return;
    if (!Files::writeAtomically(path, text))
        MethodesGlobales::Erreur(QStringLiteral("Error in writing file."), path, 2);
}
