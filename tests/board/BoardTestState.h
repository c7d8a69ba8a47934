#pragma once

// What the board kind tests share: known settings, recorded reports, a
// stand-in track and the contact rule of the document.

#include "CoreTestState.h"
#include "SettingsSnapshot.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeObjt_MultiPts.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

// Layers of a new document.
constexpr int32_t EdgesLayerNo = 0;
constexpr int32_t LegendLayerNo = 1;
constexpr int32_t CopperLayerNo = 2;

// The core state of a fresh run and the settings the board kinds read, put
// back afterwards.
class BoardTestState {
public:
    BoardTestState()
    {
        Variables::PastilleLargeur = 2000;
        Variables::PastilleHauteur = 2000;
        Variables::PastilleTrou = 700;
        Variables::FormePleine = false;
        Variables::Forme_Couleur = QColor(10, 20, 30);
        Variables::SelectionCoucheSeulement = false;
        Variables::Orthogonalite = false;
        Variables::MontrerPotentiel = false;
    }
    BoardTestState(const BoardTestState&) = delete;
    BoardTestState& operator=(const BoardTestState&) = delete;

    std::string reported() const { return errors.reported(); }

    CoreTestState core;
    RecordingErrorDisplay errors;

private:
    SettingsSnapshot saved;
};

// A track's side of the contact rule until the track kind exists: its
// centre line against the other object's point and segment tests, on the
// same layer or either on layer 0.
class ProbeTrack : public ZeObjt_MultiPts {
public:
    ProbeTrack(ObjectDocument* document, int32_t layer, std::initializer_list<std::pair<int32_t, int32_t>> points)
        : ZeObjt_MultiPts(document)
    {
        Routage = true;
        Couche_R = layer;
        for (const auto& [x, y] : points) {
            X.push_back(x);
            Y.push_back(y);
        }
        CalcMinMax();
    }

protected:
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override
    {
        return side == View::Board && CliqueSegment(x, y) != -1;
    }
    bool Event_Electric_Touche_R_E(ZeSuperObjet& other) override
    {
        if (&other == this || !(other.Couche_R == Couche_R || other.Couche_R == 0 || Couche_R == 0))
            return false;
        for (int32_t i = 1; i < pointCount(); ++i) {
            if (other.Electric_VerifSegment(X[i - 1], Y[i - 1], X[i], Y[i]))
                return true;
        }
        return false;
    }
};

// The document's contact rule: either object accepts the other.
inline bool touch(ZeSuperObjet& a, ZeSuperObjet& b)
{
    return a.Electric_Touche_R(b) || b.Electric_Touche_R(a);
}

inline QByteArray record(ZeSuperObjet& object)
{
    ByteWriter stream;
    object.Enregistrer(stream);
    return stream.bytes();
}

// Big-endian bytes of a record written by hand.
class Octets {
public:
    Octets& tag(const char* text)
    {
        stream.writeString(QString::fromLatin1(text));
        return *this;
    }
    Octets& i32(std::initializer_list<int32_t> values)
    {
        for (int32_t v : values)
            stream.writeInt32(v);
        return *this;
    }
    Octets& u8(std::initializer_list<uint8_t> values)
    {
        for (uint8_t v : values)
            stream.writeByte(v);
        return *this;
    }
    Octets& raw(const QByteArray& bytes)
    {
        stream.writeRaw(bytes);
        return *this;
    }
    QByteArray bytes() const { return stream.bytes(); }

private:
    ByteWriter stream;
};
