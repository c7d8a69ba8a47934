#pragma once

// A board font whose letter "A" is one horizontal stroke across the middle
// of its cell, with the text sizes the expected outputs are written for.

#include "board/Polices.h"
#include "board/ZeRoutageCourbe.h"
#include "core/Variables.h"
#include "objects/ZeEnsemble.h"

#include <memory>

// A 1000 µm wide text scales the stroke to 1000 µm centred on the
// character's slot.
inline std::unique_ptr<ZeEnsemble> strokeGlyph()
{
    auto glyph = std::make_unique<ZeEnsemble>(nullptr);
    auto stroke = std::make_unique<ZeRoutageCourbe>(nullptr);
    stroke->X = { -2000, 2000 };
    stroke->Y = { 0, 0 };
    stroke->Epaisseur = { 1, 1 };
    stroke->Couche_R = 0;
    glyph->SousObjets.push_back(std::move(stroke));
    glyph->CalcMinMax();
    return glyph;
}

// Defines the font for as long as it lives.
class PoliceTrait {
public:
    PoliceTrait()
    {
        Variables::Texte_Hauteur = 2000;
        Variables::Texte_Largeur = 1000;
        Variables::Texte_EpaisseurT = 150;
        Polices::define(65, strokeGlyph());
    }
    ~PoliceTrait() { Polices::clearAll(); }
    PoliceTrait(const PoliceTrait&) = delete;
    PoliceTrait& operator=(const PoliceTrait&) = delete;
};
