#pragma once

#include "output/ExportGerberControls.h"

#include <cstdint>

// The choices of the export window and the rules that keep them consistent.
// The exports read the values only, never the enabled states.
class ExportOptions : public ExportGerberControls {
public:
    static constexpr int32_t Gerber = 0;
    static constexpr int32_t Picture = 1;
    static constexpr int32_t Pdf = 2;
    static constexpr int32_t FeuilleSelectionnee = 0;
    static constexpr int32_t ToutesFeuilles = 1;

    int32_t Format = Picture;
    int32_t Destination = Document;
    bool CaseSchema = false;
    bool SchemaActive = true;
    int32_t Feuille = ToutesFeuilles;
    bool FeuilleActive = true;
    bool Routage = true;
    int32_t Couches = CouchesVisibles;
    bool CouchesActives = true;

    // The rules, run when the user clicks the control.
    void BoutonFormat_Action(int32_t index);
    void BoutonDestination_Action(int32_t index);
    void CaseSchema_Action(bool ticked);
    void CaseRoutage_Action(bool ticked);

    bool CaseRoutage() const override { return Routage; }
    int32_t ModeCouches() const override { return Couches; }
    bool BoutonDestination(int32_t index) const override { return Destination == index; }

private:
    bool toClipboard() const { return Destination == PressePapiers; }
};
