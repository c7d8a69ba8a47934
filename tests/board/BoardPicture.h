#pragma once

// What the drawing and printing tests share: a small offscreen picture on a
// grey ground (so that white holes show), the settings drawing and printing
// read, and a glyph made of one stroke.

#include "BoardTestState.h"
#include "GlobalsGuard.h"
#include "board/Polices.h"
#include "board/ZeRoutageCourbe.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/Graphics.h"
#include "objects/ZeEnsemble.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// The second copper layer of a new document (BoardTestState.h names the others).
constexpr int32_t BottomCopperLayer = 3;

// Layer colours of a new document.
inline const QColor EdgeColour(0x00, 0x00, 0x00);
inline const QColor LegendColour(0x00, 0x00, 0xFF);
inline const QColor CopperColour(0x88, 0xFF, 0x00);
inline const QColor BottomCopperColour(0x00, 0x88, 0x00);
inline const QColor Blanc(255, 255, 255);
inline const QColor Fond(128, 128, 128);
inline const QColor Selection(255, 0, 0);

// A track through points given in pixels of MicronsPerPixel micrometres.
template <int32_t MicronsPerPixel>
std::unique_ptr<ZeRoutageCourbe> trackInPixels(
    Class_Document& doc, int32_t layer, int32_t width, std::initializer_list<std::pair<int32_t, int32_t>> pixels)
{
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->Couche_R = layer;
    for (const auto& [x, y] : pixels) {
        track->X.push_back(x * MicronsPerPixel);
        track->Y.push_back(y * MicronsPerPixel);
        track->Epaisseur.push_back(width);
    }
    track->CalcMinMax();
    track->SetGoodColor();
    return track;
}

// A glyph of one upright stroke on layer 0 through the reference point, from
// 4 mm above it to 3 mm below: scaled into a text it stays in its slot.
inline std::unique_ptr<ZeEnsemble> stickGlyph()
{
    auto stroke = std::make_unique<ZeRoutageCourbe>(nullptr);
    stroke->Couche_R = 0;
    stroke->X = { 0, 0 };
    stroke->Y = { -4000, 3000 };
    stroke->Epaisseur = { 1, 1 };
    auto glyph = std::make_unique<ZeEnsemble>(nullptr);
    glyph->SousObjets.push_back(std::move(stroke));
    glyph->CalcMinMax();
    return glyph;
}

// The picture and the settings; every setting is put back afterwards, the
// sizes of new texts included.
class BoardPicture : public ::testing::Test {
protected:
    static constexpr int Taille = 100;

    BoardPicture()
        : image(Taille, Taille, QImage::Format_RGB32)
    {
        settings.set(Variables::Color_SelectedObjets, Selection);
        settings.set(Variables::Color_LightedObjets, QColor(255, 0, 204));
        settings.set(Variables::Color_SelectedPotential, QColor(255, 0, 255));
        settings.set(Variables::PrintR_Res, 10); // 100 µm a pixel
        settings.set(Variables::IMP_PointMin, 1);
        settings.set(Variables::ImprimeEnCouleur, false);
        settings.set(Variables::Texte_Hauteur, Variables::Texte_Hauteur);
        settings.set(Variables::Texte_Largeur, Variables::Texte_Largeur);
        settings.set(Variables::Texte_EpaisseurT, Variables::Texte_EpaisseurT);
        image.fill(Fond);
        port = std::make_unique<Graphics>(&image);
        Polices::clearAll(); // texts get only the glyphs a test gives them
    }
    ~BoardPicture() override
    {
        port.reset();
        Polices::clearAll();
    }

    const QImage& drawn()
    {
        port->end();
        return image;
    }
    QColor at(int x, int y) { return drawn().pixelColor(x, y); }
    // The smallest rectangle holding every pixel of that colour.
    QRect boxOf(const QColor& colour)
    {
        QRect box;
        for (int y = 0; y < Taille; ++y)
            for (int x = 0; x < Taille; ++x)
                if (drawn().pixelColor(x, y) == colour)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // The smallest rectangle holding every pixel drawn on the ground.
    QRect drawnBox()
    {
        QRect box;
        for (int y = 0; y < Taille; ++y)
            for (int x = 0; x < Taille; ++x)
                if (drawn().pixelColor(x, y) != Fond)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    void clear()
    {
        port->end();
        image.fill(Fond);
    }

    GlobalsGuard settings;
    BoardTestState state;
    Class_Document doc;
    QImage image;
    std::unique_ptr<Graphics> port;
};
