#pragma once

#include "board/Ouverture_Gerber.h"

#include <QString>
#include <cstdint>
#include <vector>

// The aperture table of a Gerber run and the aperture selected last in the
// text being built. One table serves the whole program: the run empties it
// and the board objects register their apertures in it as they write.
class TableOuvertures {
public:
    static constexpr int32_t AucuneOuverture = 10000000;

    static TableOuvertures& Instance();

    // The position of an equal aperture, or of a newly appended one.
    int32_t Ajouter_Ouverture(const QString& forme, int32_t a, int32_t b, int32_t c);
    // Appends the selection of aperture n unless it is already selected.
    void Selectionner(QString& text, int32_t n);
    // Registers the aperture, then selects it.
    void Utiliser(QString& text, const QString& forme, int32_t a, int32_t b, int32_t c);
    // Empties the table, last record first, and forgets the selection.
    void Vider();

    std::vector<Ouverture_Gerber> Liste_Ouverture;
    int32_t DerniereOuverture = AucuneOuverture;
};
