#pragma once

#include <cstdint>

// What the Gerber run reads from the export window's controls.
class ExportGerberControls {
public:
    static constexpr int32_t ToutesCouches = 0;
    static constexpr int32_t CouchesVisibles = 1;
    static constexpr int32_t CoucheDeTravail = 2;
    static constexpr int32_t PressePapiers = 0;
    static constexpr int32_t Document = 1;

    virtual ~ExportGerberControls() = default;
    // The "PCB" box: the run does anything only when it is ticked.
    virtual bool CaseRoutage() const = 0;
    // ToutesCouches, CouchesVisibles or CoucheDeTravail.
    virtual int32_t ModeCouches() const = 0;
    // Whether the destination button PressePapiers or Document is selected.
    virtual bool BoutonDestination(int32_t index) const = 0;
};
