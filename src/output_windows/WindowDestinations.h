#pragma once

#include "output/ExportGerberDestination.h"
#include "output/OutputFolder.h"
#include "output/PictureDestination.h"

// The export window's destinations for one run of a document: the save
// dialogs, each opening where the run saved last, and the clipboard.
class WindowGerberDestination : public ExportGerberDestination {
public:
    explicit WindowGerberDestination(const Class_Document* document);
    QString ChoisirFichier(const QString& offer) override;
    void PressePapiers(const QString& text) override;

private:
    OutputFolder folder;
};

class WindowPictureDestination : public PictureDestination {
public:
    explicit WindowPictureDestination(const Class_Document* document);
    // A picture that cannot be written is reported and counts as saved: the
    // run goes on.
    bool Enregistrer(const QImage& picture, const QString& name) override;
    void PressePapiers(const QImage& picture) override;

private:
    OutputFolder folder;
};
