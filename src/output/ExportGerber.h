#pragma once

#include <QString>
#include <cstdint>

class Class_Document;
class ExportGerberControles;
class ExportGerberDestination;

// The Gerber run: one RS-274X text per exported board layer, each to a file
// chosen by the user, or one text holding every exported layer on the
// clipboard. Apertures go through TableOuvertures, so a D-code means the same
// aperture in every file of a run.
class ExportGerber {
public:
    ExportGerber(const ExportGerberControles& controles, ExportGerberDestination& destination);

    // Does nothing without a document or when the "PCB" box is not ticked.
    void Executer(Class_Document* document);

private:
    static QString L(const QString& word);
    bool exportee(const Class_Document& document, int32_t layer, int32_t mode) const;
    QString entete(const Class_Document& document) const;
    QString sectionCouche(Class_Document& document, int32_t layer) const;
    QString listeOuvertures() const;
    // A whole file: the header, the apertures used so far and the body between two returns to the origin.
    QString fichier(const Class_Document& document, const QString& origin, const QString& body) const;
    void enregistrer(const Class_Document& document, int32_t layer, const QString& text);

    const ExportGerberControles& controles;
    ExportGerberDestination& destination;
};
