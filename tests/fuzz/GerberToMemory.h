#pragma once

// The Gerber export of every layer of a document's board, to memory, as the
// fuzz targets run it on what they read.

#include "document/Class_Document.h"
#include "output/ExportGerber.h"
#include "output/ExportGerberControls.h"
#include "output/ExportGerberDestination.h"

class EveryLayer : public ExportGerberControls {
public:
    bool CaseRoutage() const override { return true; }
    int32_t ModeCouches() const override { return ToutesCouches; }
    bool BoutonDestination(int32_t index) const override { return index == PressePapiers; }
};

class InMemory : public ExportGerberDestination {
public:
    QString ChoisirFichier(const QString&) override { return QString(); }
    void PressePapiers(const QString& text) override { this->text = text; }

    QString text;
};

inline void exportGerberToMemory(Class_Document& doc)
{
    const EveryLayer controls;
    InMemory destination;
    ExportGerber(controls, destination).Executer(&doc);
}
