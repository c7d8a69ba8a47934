/*
 * Turns the chosen board layers into Gerber text, in files or on the clipboard. Executer empties
 * the aperture table, sets up one section for the hole pass and one per exported layer, and has
 * them all written in a single call. Each layer is then followed by the hole section and wrapped
 * in header, aperture list and end mark. The texts are put together from views into the sections,
 * so these must stay unchanged until the last text is out.
 */
#include "output/ExportGerber.h"

#include "board/ApertureTable.h"
#include "board/GerberWriting.h"
#include "core/FileReports.h"
#include "core/LANGAGE.h"
#include "document/Class_Document.h"
#include "output/ExportGerberControls.h"
#include "output/ExportGerberDestination.h"
#include "output/GerberSections.h"
#include "output/OutputFolder.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"

namespace {

// The end of every file.
constexpr QByteArrayView Fin = "\rM02*\r";

} // namespace

ExportGerber::ExportGerber(const ExportGerberControls& controls, ExportGerberDestination& destination)
    : controls(controls)
    , destination(destination)
{
}

QByteArray ExportGerber::L(const QString& word)
{
    return GerberWriting::Nettoyer(LANGAGE::Langue(word, QStringLiteral("WindowExport")));
}

void ExportGerber::Executer(Class_Document* document)
{
    if (document == nullptr || !controls.CaseRoutage())
        return;
    const int32_t mode = controls.ModeCouches();
    ApertureTable& table = ApertureTable::Instance();
    // Cleared once per run and not between layers, so that an aperture keeps its place in the list
    // from one file to the next.
    table.Vider();

    std::vector<GerberSections::Section> sections;
    // The hole section must stay first: the loop that builds the bodies starts at 1 and appends
    // front() after each layer.
    sections.emplace_back(
        GerberWriting::PasseTrous, "%LNSOLDERMASQUE*% %LPC*% G04" + L(QStringLiteral("Mask")) + "*\r");
    for (int32_t i = document->lastLayerIndex(); i >= 0; --i) {
        if (exported(*document, i, mode))
            sections.emplace_back(i, layerHeader(*document, i));
    }
    GerberSections::write(sections, document->Objets, static_cast<int32_t>(document->Couches.size()), table);

    const QByteArray origin = "\rX0Y0D02* G04 " + L(QStringLiteral("Return to origin")) + '*';
    const bool toFiles = controls.BoutonDestination(ExportGerberControls::Document);
    std::vector<QByteArrayView> body;
    for (size_t k = 1; k < sections.size(); ++k) {
        // A file gets a body of its own, while for the clipboard the body keeps growing. With
        // layers 2 and 0 exported it ends as layer 2, holes, layer 0, holes.
        if (toFiles)
            body.clear();
        sections[k].appendTo(body);
        body.emplace_back("\r");
        sections.front().appendTo(body);
        if (toFiles)
            save(*document, sections[k], origin, body);
        EventLoop::yield();
    }
    // With no layer exported the clipboard receives an empty text, not a bare header. The whole
    // aperture table is listed here, since the body may hold every exported layer.
    if (controls.BoutonDestination(ExportGerberControls::PressePapiers)) {
        // The last layer's file, or every layer in one: put together once.
        const QByteArray text
            = body.empty() ? QByteArray() : file(*document, origin, body, table.Liste_Ouverture.size());
        destination.PressePapiers(QString::fromLatin1(text));
    }
}

std::vector<QByteArrayView> ExportGerber::chunks(
    const QByteArray& head, const QByteArray& origin, const std::vector<QByteArrayView>& body)
{
    // These are views, not copies: head, origin and the data behind body must outlive the returned
    // list.
    std::vector<QByteArrayView> pieces { head, origin };
    pieces.insert(pieces.end(), body.begin(), body.end());
    pieces.insert(pieces.end(), { origin, Fin });
    return pieces;
}

QByteArray ExportGerber::file(const Class_Document& document, const QByteArray& origin,
    const std::vector<QByteArrayView>& body, size_t apertures) const
{
    const QByteArray head = headerText(document) + apertureList(apertures);
    const auto pieces = chunks(head, origin, body);
    qsizetype size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    QByteArray text;
    text.reserve(size);
    for (const QByteArrayView piece : pieces)
        text += piece;
    return text;
}

bool ExportGerber::exported(const Class_Document& document, int32_t layer, int32_t mode) const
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

QByteArray ExportGerber::headerText(const Class_Document& document) const
{
    // FSLAX43Y43 with MOMM declares absolute coordinates in millimetres with three decimals and
    // leading zeros left out, so X1500 means 1.5 mm.
    return "G04 " + L(QStringLiteral("Exportation GERBER ONDES 3.1 -- Project "))
        + GerberWriting::Nettoyer(document.NomDocument) + "*\r%FSLAX43Y43*%\r%MOMM*%\rG01*\r\r";
}

QByteArray ExportGerber::layerHeader(const Class_Document& document, int32_t layer) const
{
    return "\r\r%LNLayer*% %LPD*% G04" + L(QStringLiteral("layer")) + QByteArray::number(layer) + " : "
        + GerberWriting::Nettoyer(document.Couches[static_cast<size_t>(layer)].Nom) + '*';
}

QByteArray ExportGerber::apertureList(size_t apertures) const
{
    const std::vector<Ouverture_Gerber>& records = ApertureTable::Instance().Liste_Ouverture;
    QByteArray list = "G04 " + L(QStringLiteral("Appertures")) + "*\r";
    // The second test ends the list with the table if more apertures are asked for than it holds.
    for (size_t i = 0; i < apertures && i < records.size(); ++i) {
        list += records[i].GenererOuverture();
        EventLoop::yield();
    }
    return list;
}

void ExportGerber::save(const Class_Document& document, const GerberSections::Section& section,
    const QByteArray& origin, const std::vector<QByteArrayView>& body)
{
    const QString path
        = destination.ChoisirFichier(OutputFolder::layerFileName(document, section.layer, QStringLiteral("gbr")));
    // Cancelling skips this layer alone: Executer goes on and asks for the next one. A failed
    // write is reported and does not stop the run either.
    if (path.isEmpty())
        return;
    // The file's pieces are written one after the other: a big layer is not copied into one text first.
    const QByteArray head = headerText(document) + apertureList(section.apertures);
    QString reason;
    if (!Files::writeAtomically(path, chunks(head, origin, body), &reason))
        FileReports::writeFailed(path, reason);
}
