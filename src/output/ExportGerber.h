#pragma once

#include "output/GerberSections.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

class Class_Document;
class ExportGerberControls;
class ExportGerberDestination;

// The Gerber run: one RS-274X text per exported board layer, each to a file
// chosen by the user, or one text holding every exported layer on the
// clipboard. Apertures go through ApertureTable, so a D-code means the same
// aperture in every file of a run. The texts are printable ASCII, built as
// bytes.
class ExportGerber {
public:
    ExportGerber(const ExportGerberControls& controls, ExportGerberDestination& destination);

    // Does nothing without a document or when the "PCB" box is not ticked.
    void Executer(Class_Document* document);

private:
    static QByteArray L(const QString& word);
    bool exported(const Class_Document& document, int32_t layer, int32_t mode) const;
    QByteArray headerText(const Class_Document& document) const;
    // The start of a layer's section: its name and number.
    QByteArray layerHeader(const Class_Document& document, int32_t layer) const;
    // The first apertures of the run's table, as many as a file uses.
    QByteArray apertureList(size_t apertures) const;
    // The pieces of a file: the head (header and apertures used so far),
    // then the body between two returns to the origin, then the end.
    static std::vector<QByteArrayView> chunks(
        const QByteArray& head, const QByteArray& origin, const std::vector<QByteArrayView>& body);
    // A whole file in one text.
    QByteArray file(const Class_Document& document, const QByteArray& origin,
        const std::vector<QByteArrayView>& body, size_t apertures) const;
    // A layer's file, to the path the user chooses.
    void save(const Class_Document& document, const GerberSections::Section& section, const QByteArray& origin,
        const std::vector<QByteArrayView>& body);

    const ExportGerberControls& controls;
    ExportGerberDestination& destination;
};
