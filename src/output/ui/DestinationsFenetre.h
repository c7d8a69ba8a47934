#pragma once

#include "output/DossierDeSortie.h"
#include "output/ExportGerberDestination.h"
#include "output/PictureDestination.h"

// The export window's destinations for one run of a document: the save
// dialogs, each opening where the run saved last, and the clipboard.
class DestinationGerber : public ExportGerberDestination {
public:
    explicit DestinationGerber(const Class_Document* document);
    QString ChoisirFichier(const QString& proposition) override;
    void PressePapiers(const QString& text) override;

private:
    DossierDeSortie dossier;
};

class DestinationImage : public PictureDestination {
public:
    explicit DestinationImage(const Class_Document* document);
    // A picture that cannot be written is reported and counts as saved: the
    // run goes on.
    bool Enregistrer(const QImage& picture, const QString& name) override;
    void PressePapiers(const QImage& picture) override;

private:
    DossierDeSortie dossier;
};
