#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

class Class_Document;
class ExportGerberControls;
class ExportGerberDestination;
class GerberLayerLists;

// The Gerber run: one RS-274X text per exported board layer, each to a file
// chosen by the user, or one text holding every exported layer on the
// clipboard. Apertures go through ApertureTable, so a D-code means the same
// aperture in every file of a run. The texts are printable ASCII, built as
// bytes.
class ExportGerber {
public:
    ExportGerber(const ExportGerberControls& controles, ExportGerberDestination& destination);

    // Does nothing without a document or when the "PCB" box is not ticked.
    void Executer(Class_Document* document);

private:
    static QByteArray L(const QString& word);
    bool exportee(const Class_Document& document, int32_t layer, int32_t mode) const;
    QByteArray entete(const Class_Document& document) const;
    void sectionCouche(
        QByteArray& body, const Class_Document& document, const GerberLayerLists& lists, int32_t layer) const;
    // Makes room in text for this many more bytes.
    static void preparer(QByteArray& text, qsizetype room);
    // The statements of the objects listed for the layer, or for the hole pass.
    static void ecrire(QByteArray& text, const GerberLayerLists& lists, int32_t layer);
    QByteArray listeOuvertures() const;
    // The pieces of a file: the head (header and apertures used so far), then
    // the body between two returns to the origin, then the end.
    static std::array<QByteArrayView, 5> morceaux(
        const QByteArray& head, const QByteArray& origin, const QByteArray& body);
    // A whole file in one text.
    QByteArray fichier(const Class_Document& document, const QByteArray& origin, const QByteArray& body) const;
    // The same file, to the path the user chooses.
    void enregistrer(const Class_Document& document, int32_t layer, const QByteArray& origin, const QByteArray& body);

    const ExportGerberControls& controles;
    ExportGerberDestination& destination;
};
