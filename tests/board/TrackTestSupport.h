/*
 * Supplies what the track tests share: building tracks from literal vertex lists, reading them
 * back for comparison, and fixing the settings that tracks depend on. A track keeps x, y and width
 * in three parallel lists, and the helpers turn these into one list of vertices and back.
 */
#pragma once

#include "SettingsSnapshot.h"
#include "board/ZeRoutageCourbe.h"
#include "core/Variables.h"
#include "document/Class_Document.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Layers of a new document: 0 edges and pins, 1 and 4 legend, 2 and 3 copper.
inline constexpr int32_t EdgeLayer = 0;
inline constexpr int32_t LegendLayer = 1;
inline constexpr int32_t CopperTop = 2;
inline constexpr int32_t CopperBottom = 3;

// A vertex with its width.
struct VertexCase {
    int32_t x, y, w;
    bool operator==(const VertexCase&) const = default;
};
using Vertices = std::vector<VertexCase>;

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of VertexCase.
inline void PrintTo(const VertexCase& s, std::ostream* os)
{
    *os << "(" << s.x << ", " << s.y << " w " << s.w << ")";
}

inline Vertices vertexList(const ZeRoutageCourbe& track)
{
    Vertices result;
    for (size_t i = 0; i < track.X.size(); ++i)
        result.push_back({ track.X[i], track.Y[i], track.Epaisseur[i] });
    EXPECT_EQ(track.Y.size(), track.X.size());
    EXPECT_EQ(track.Epaisseur.size(), track.X.size());
    return result;
}

// Writes the lists directly instead of through AjouterPoint, so the given widths are kept and the
// box must be recomputed at the end.
inline void setVertices(ZeRoutageCourbe& track, const Vertices& vertices)
{
    track.X.clear();
    track.Y.clear();
    track.Epaisseur.clear();
    for (const VertexCase& s : vertices) {
        track.X.push_back(s.x);
        track.Y.push_back(s.y);
        track.Epaisseur.push_back(s.w);
    }
    track.CalcMinMax();
}

// Gives the settings a track reads known values for one test and puts the
// previous ones back afterwards.
class TrackSettingsGuard {
public:
    TrackSettingsGuard()
    {
        Variables::EpaisseurRoute = 500;
        Variables::Orthogonalite = false;
        Variables::Biseautomatique = false;
        Variables::PasBiseau = 1270;
        Variables::SelectionCoucheSeulement = false;
        Variables::MontrerPotentiel = false;
        Variables::MesuresEnPouces = false;
    }
    TrackSettingsGuard(const TrackSettingsGuard&) = delete;
    TrackSettingsGuard& operator=(const TrackSettingsGuard&) = delete;

private:
    // Members are initialised before the constructor body runs, so the snapshot is taken before
    // the settings change.
    SettingsSnapshot saved;
};

class TrackTest : public ::testing::Test {
protected:
    // A track on layer, built with the given vertices.
    std::unique_ptr<ZeRoutageCourbe> track(int32_t layer, const Vertices& vertices = {})
    {
        auto result = std::make_unique<ZeRoutageCourbe>(&doc);
        result->Couche_R = layer;
        result->SetGoodColor();
        setVertices(*result, vertices);
        return result;
    }

    // Declared before doc, so the document is built under the known settings and destroyed before
    // the old ones return.
    TrackSettingsGuard settings;
    Class_Document doc;
};
