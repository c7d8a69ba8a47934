/*
 * Gives the abstract bases just enough behaviour to be tested. One kind writes each interesting
 * hook call into a log, so a test can compare the order of calls and their arguments; the others
 * hold real coordinates and set their view flags at construction. The setters that change geometry
 * finish by recomputing the box, so tests can read it at once. Small helpers turn handles into
 * comparable, printable values.
 */
#pragma once

// Small concrete kinds over the bases, as the schematic and board kinds will
// be, so that the bases can be driven and watched.

#include "document/Class_Document.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"
#include "objects/ZeObjt_MonoPt.h"
#include "objects/ZeObjt_MultiPts.h"
#include "objects/ZeSuperRond.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <QStringList>

#include <algorithm>
#include <ostream>

// Records the hooks it receives and the root steps around them.
class ObjetTest : public ZeSuperObjet {
public:
    ObjetTest(ObjectDocument* document, bool schema, bool onBoard)
        : ZeSuperObjet(document)
    {
        // The two flags are independent here, so an object may belong to both views or to neither,
        // unlike the point-based kinds below.
        Schema = schema;
        Routage = onBoard;
    }
    ObjetTest(ByteReader& stream, ObjectDocument* document, int32_t version)
        : ZeSuperObjet(stream, document, version)
    {
    }

    // Leaves the box untouched, so a test can set the box by hand and count the recomputations in
    // the log.
    void CalcMinMax() override { log << "CalcMinMax"; }
    void SetGoodColor() override
    {
        log << "SetGoodColor";
        ZeSuperObjet::SetGoodColor();
    }

    QStringList log;
    // The answer given to each hit question, set by the test beforehand; the position asked about
    // is ignored.
    bool hitAnswer = true;
    bool group = false;
    // Stays -1 until the file hook has run, which tells a version that was read from one that
    // never arrived.
    int32_t readVersion = -1;

protected:
    bool isGroup() const override { return group; }
    void Event_Trace(const ViewState&, View) override { log << "Trace"; }
    // Logs the flag as it stands during the call, so a test sees whether it changes before or
    // after the hook.
    void Event_Selectionne() override { log << QStringLiteral("Selectionne %1").arg(int(IsSelected)); }
    void Event_Desselectionne() override { log << QStringLiteral("Desselectionne %1").arg(int(IsSelected)); }
    void Event_NouveauPoint(int32_t x, int32_t y, int32_t n) override
    {
        log << QStringLiteral("NouveauPoint %1 %2 %3").arg(x).arg(y).arg(n);
    }
    void Event_Potentiel_Change(int32_t oldNet, int32_t newNet) override
    {
        log << QStringLiteral("Potentiel_Change %1 %2").arg(oldNet).arg(newNet);
    }
    void Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer) override
    {
        log << QStringLiteral("DecalerCouche %1 %2 %3").arg(int(insert)).arg(layer).arg(newLayer);
    }
    void Event_ChangeFeuille(int32_t sheet) override { log << QStringLiteral("ChangeFeuille %1").arg(sheet); }
    bool Event_Point_Souris_XY(int32_t, int32_t, View) override { return hitAnswer; }
    bool Event_Electric_Verif_Segment_E(int32_t, int32_t, int32_t, int32_t) override
    {
        log << "Electric_Verif_Segment_E";
        return true;
    }
    // The tag goes first, then the two layers in the order in which Event_NouveauParFichier reads
    // them; change both together.
    void Event_Enregistre(ByteWriter& stream) override
    {
        stream.writeString(QStringLiteral("TEST"));
        stream.writeInt32(Couche_L);
        stream.writeInt32(Couche_R);
    }
    // The tag is not read here, so the stream must already stand just past it.
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override
    {
        readVersion = version;
        Couche_L = stream.readInt32();
        Couche_R = stream.readInt32();
        // Not stored in the record: an object read back is put on the board whatever it was when
        // written.
        Routage = true;
        log << QStringLiteral("NouveauParFichier layer %1").arg(Couche_R);
    }
};

class NoeudTest : public ZeObjt_MonoPt {
public:
    NoeudTest(int32_t x, int32_t y, ObjectDocument* document, bool schema)
        : ZeObjt_MonoPt(document)
    {
        X = x;
        Y = y;
        Schema = schema;
        Routage = !schema;
        // Has to come last, once the position and the view flags are in place, so that the box
        // matches them.
        CalcMinMax();
    }
};

// An open line; it draws its segments and then its handles.
class CourbeTest : public ZeObjt_MultiPts {
public:
    CourbeTest(ObjectDocument* document, bool schema)
        : ZeObjt_MultiPts(document)
    {
        Schema = schema;
        Routage = !schema;
    }
    void setPoints(std::initializer_list<std::pair<int32_t, int32_t>> points)
    {
        // X and Y are parallel arrays, so both are emptied and filled together; the box is
        // recomputed after the last point.
        X.clear();
        Y.clear();
        for (const auto& [x, y] : points) {
            X.push_back(x);
            Y.push_back(y);
        }
        CalcMinMax();
    }
    std::vector<std::pair<int32_t, int32_t>> points() const
    {
        // Pairs X[i] with Y[i] and takes the count from X, so it relies on both arrays having
        // equal length.
        std::vector<std::pair<int32_t, int32_t>> result;
        for (size_t i = 0; i < X.size(); ++i)
            result.emplace_back(X[i], Y[i]);
        return result;
    }

protected:
    void Event_Trace(const ViewState& canvas, View side) override { TracePoignees(canvas, side); }
};

// Differs from the open line only in reporting a closing segment; points and constructors are
// inherited.
class PolygoneTest : public CourbeTest {
public:
    using CourbeTest::CourbeTest;

protected:
    bool hasClosingSegment() const override { return true; }
};

class RondTest : public ZeSuperRond {
public:
    RondTest(ObjectDocument* document, bool schema)
        : ZeSuperRond(document)
    {
        Schema = schema;
        Routage = !schema;
        Largeur = 10;
        Hauteur = 10;
    }
    void setBox(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        X = x;
        Y = y;
        Largeur = width;
        Hauteur = height;
        CalcMinMax();
    }
    void CalcMinMax() override
    {
        // A width or height may be negative, which puts the second corner before the first; min
        // and max keep the box ordered. X = 10 with Largeur = -4 gives 6..10. Only the schematic
        // box is written.
        const int32_t x2 = X + Largeur;
        const int32_t y2 = Y + Hauteur;
        XLMin = std::min(X, x2);
        XLMax = std::max(X, x2);
        YLMin = std::min(Y, y2);
        YLMax = std::max(Y, y2);
    }
};

// Where the handles of a list sit, with their Type and Segment.
struct HandleSpot {
    int32_t x, y, type, segment;
    // Compares all four fields, so two handles at the same place but with another type or segment
    // differ.
    bool operator==(const HandleSpot&) const = default;
};

// Keeps the order of the handles, so comparing two results also checks the order in which they
// were made.
inline std::vector<HandleSpot> spots(const std::vector<std::unique_ptr<ZeSuperPoignee>>& handles)
{
    std::vector<HandleSpot> result;
    for (const auto& h : handles)
        result.push_back({ h->X, h->Y, h->Type, h->Segment });
    return result;
}

// GoogleTest finds this by argument type and uses it in failure messages, so it must stay in the
// namespace of HandleSpot.
inline void PrintTo(const HandleSpot& s, std::ostream* os)
{
    *os << "(" << s.x << ", " << s.y << " type " << s.type << " segment " << s.segment << ")";
}
