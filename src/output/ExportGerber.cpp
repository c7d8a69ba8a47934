#include "output/ExportGerber.h"

#include "board/ApertureTable.h"
#include "board/GerberWriting.h"
#include "core/FileReports.h"
#include "core/LANGAGE.h"
#include "document/Class_Document.h"
#include "objects/GerberLayerLists.h"
#include "objects/ZeSuperObjet.h"
#include "output/ExportGerberControls.h"
#include "output/ExportGerberDestination.h"
#include "output/OutputFolder.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

// Bytes a board object takes in a layer section, about: enough that a
// section seldom grows its buffer more than once.
constexpr qsizetype OctetsParObjet = 64;
// Room kept ahead of an object's statements: most objects write far less.
constexpr qsizetype OctetsDAvance = 4096;
// The end of every file.
constexpr QByteArrayView Fin = "\rM02*\r";

} // namespace

ExportGerber::ExportGerber(const ExportGerberControls& controles, ExportGerberDestination& destination)
    : controles(controles)
    , destination(destination)
{
}

QByteArray ExportGerber::L(const QString& word)
{
    return GerberWriting::Nettoyer(LANGAGE::Langue(word, QStringLiteral("WindowExport")));
}

void ExportGerber::Executer(Class_Document* document)
{
    if (document == nullptr || !controles.CaseRoutage())
        return;
    const int32_t mode = controles.ModeCouches();
    ApertureTable& table = ApertureTable::Instance();
    table.Vider();

    const GerberLayerLists lists(document->Objets, static_cast<int32_t>(document->Couches.size()));
    QByteArray mask = "%LNSOLDERMASQUE*% %LPC*% G04" + L(QStringLiteral("Mask")) + "*\r";
    ecrire(mask, lists, GerberWriting::PasseTrous);

    const QByteArray origin = "\rX0Y0D02* G04 " + L(QStringLiteral("Return to origin")) + '*';
    QByteArray body;
    bool exported = false;
    const bool toFiles = controles.BoutonDestination(ExportGerberControls::Document);
    for (int32_t i = document->lastLayerIndex(); i >= 0; --i) {
        if (exportee(*document, i, mode)) {
            table.DerniereOuverture = ApertureTable::AucuneOuverture;
            if (toFiles)
                body.resize(0); // keeps its room from the layer before
            preparer(body, static_cast<qsizetype>(lists.Objets(i).size()) * OctetsParObjet + mask.size());
            sectionCouche(body, *document, lists, i);
            body += '\r';
            body += mask;
            exported = true;
            if (toFiles)
                enregistrer(*document, i, origin, body);
        }
        EventLoop::yield();
    }
    if (controles.BoutonDestination(ExportGerberControls::PressePapiers)) {
        // The last layer's file, or every layer in one: put together once.
        const QByteArray text = exported ? fichier(*document, origin, body) : QByteArray();
        destination.PressePapiers(QString::fromLatin1(text));
    }
}

std::array<QByteArrayView, 5> ExportGerber::morceaux(
    const QByteArray& head, const QByteArray& origin, const QByteArray& body)
{
    return { head, origin, body, origin, Fin };
}

QByteArray ExportGerber::fichier(const Class_Document& document, const QByteArray& origin, const QByteArray& body) const
{
    const QByteArray head = entete(document) + listeOuvertures();
    const auto pieces = morceaux(head, origin, body);
    qsizetype size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    QByteArray text;
    text.reserve(size);
    for (const QByteArrayView piece : pieces)
        text += piece;
    return text;
}

bool ExportGerber::exportee(const Class_Document& document, int32_t layer, int32_t mode) const
{
    switch (mode) {
    case ExportGerberControls::CouchesVisibles:
        return document.Couches[static_cast<size_t>(layer)].Visible;
    case ExportGerberControls::CoucheDeTravail:
        return layer == document.RoutageCoucheDeTravail;
    default:
        return true;
    }
}

QByteArray ExportGerber::entete(const Class_Document& document) const
{
    return "G04 " + L(QStringLiteral("Exportation GERBER ONDES 3.1 -- Project "))
        + GerberWriting::Nettoyer(document.NomDocument) + "*\r%FSLAX43Y43*%\r%MOMM*%\rG01*\r\r";
}

void ExportGerber::sectionCouche(
    QByteArray& body, const Class_Document& document, const GerberLayerLists& lists, int32_t layer) const
{
    body += "\r\r%LNLayer*% %LPD*% G04";
    body += L(QStringLiteral("layer"));
    body += QByteArray::number(layer);
    body += " : ";
    body += GerberWriting::Nettoyer(document.Couches[static_cast<size_t>(layer)].Nom);
    body += '*';
    ecrire(body, lists, layer);
}

// Room ahead is made by reserves, which can grow the buffer where it lies,
// where an append that runs out copies it. Half as much again each time: the
// clipboard's growing text is not copied at every layer, and a layer's
// buffer does not hold twice its size.
void ExportGerber::preparer(QByteArray& text, qsizetype room)
{
    if (text.capacity() - text.size() < room)
        text.reserve(std::max(text.capacity() + text.capacity() / 2, text.size() + room));
}

void ExportGerber::ecrire(QByteArray& text, const GerberLayerLists& lists, int32_t layer)
{
    const std::vector<ZeSuperObjet*>& objects = lists.Objets(layer);
    for (size_t i = 0; i < objects.size(); ++i) {
        preparer(text, OctetsDAvance);
        objects[i]->Exporter_Gerber(text, layer);
        if (i % EventLoop::ObjectsBetweenYields == 0)
            EventLoop::yield();
    }
}

QByteArray ExportGerber::listeOuvertures() const
{
    QByteArray list = "G04 " + L(QStringLiteral("Appertures")) + "*\r";
    for (const Ouverture_Gerber& record : ApertureTable::Instance().Liste_Ouverture) {
        list += record.GenererOuverture();
        EventLoop::yield();
    }
    return list;
}

void ExportGerber::enregistrer(
    const Class_Document& document, int32_t layer, const QByteArray& origin, const QByteArray& body)
{
    const QString path
        = destination.ChoisirFichier(OutputFolder::layerFileName(document, layer, QStringLiteral("gbr")));
    if (path.isEmpty())
        return;
    // The file's pieces are written one after the other: a big layer is not copied into one text first.
    const QByteArray head = entete(document) + listeOuvertures();
    QString reason;
    if (!Files::writeAtomically(path, morceaux(head, origin, body), &reason))
        FileReports::writeFailed(path, reason);
}
