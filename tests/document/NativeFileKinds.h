/*
 * Defines a point and a group that go out through a ByteWriter and come back through a ByteReader.
 * Writing puts the kind's tag first; on reading, that tag selects a function and a layout number
 * from ObjectRecords, and Event_NouveauParFichier takes the fields in the order Event_Enregistre
 * wrote them. A group reads its members through the document, so groups can nest. TestKindRecords
 * has to be alive while such records are read.
 */
#pragma once

// Small kinds that write and read their own records, so that the file frame
// can be driven before the program's kinds exist: a point on a sheet or a
// layer ("T_Point", older layout "T_Point0" without the sheet) and a group
// whose members are complete records ("T_Groupe").

#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/ObjectRecords.h"
#include "objects/Graphics.h"
#include "objects/ZeObjt_MonoPt.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <vector>

class PointKind : public ZeObjt_MonoPt {
public:
    PointKind(ObjectDocument* document, bool schema, int32_t x, int32_t y, int32_t sheetOrLayer)
        : ZeObjt_MonoPt(document)
    {
        // A point belongs to exactly one side; the reading code keeps the same rule, so one flag
        // is enough in the record.
        Schema = schema;
        Routage = !schema;
        X = x;
        Y = y;
        (schema ? Couche_L : Couche_R) = sheetOrLayer;
        CalcMinMax();
    }
    PointKind(ByteReader& stream, ObjectDocument* document, int32_t version)
        : ZeObjt_MonoPt(stream, document, version)
    {
    }

protected:
    void Event_Enregistre(ByteWriter& stream) override
    {
        stream.writeString(QStringLiteral("T_Point"));
        stream.writeString(Schema ? QStringLiteral("Oui") : QStringLiteral("Non"));
        for (int32_t value : { Couche_L, Couche_R, X, Y })
            stream.writeInt32(value);
    }
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override
    {
        Schema = stream.readString() == QStringLiteral("Oui");
        Routage = !Schema;
        // Version 0 is the current layout. For the older one no integer may be read here, or every
        // later field would shift by one; the sheet becomes 0.
        Couche_L = version == 0 ? stream.readInt32() : 0;
        Couche_R = stream.readInt32();
        X = stream.readInt32();
        Y = stream.readInt32();
    }
    // A 9 x 9 black square at the point, as a printed pad would be.
    void Event_Imprime(int32_t sheetOrLayer, Graphics& picture, View side) override
    {
        if ((side == View::Schematic ? Couche_L : Couche_R) != sheetOrLayer)
            return;
        const int32_t resolution = side == View::Schematic ? Variables::PrintL_Res : Variables::PrintR_Res;
        picture.ForeColor = Qt::black;
        // The product is taken in 64 bits because it can pass the int32 range: 5000000 at a
        // resolution of 600 is 3000000000 before the division brings it down to 3000000.
        picture.FillRect(int32_t(int64_t(X) * resolution / 1000), int32_t(int64_t(Y) * resolution / 1000), 9, 9);
    }
};

class GroupKind : public ZeSuperObjet {
public:
    explicit GroupKind(ObjectDocument* document)
        : ZeSuperObjet(document)
    {
        Schema = true;
        Routage = true;
    }
    GroupKind(ByteReader& stream, ObjectDocument* document, int32_t version)
        : ZeSuperObjet(stream, document, version)
    {
    }
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override
    {
        for (auto& member : members)
            member->Zoomer(kx, ky, cx, cy, side);
    }

    std::vector<std::unique_ptr<ZeSuperObjet>> members;

protected:
    void Event_Enregistre(ByteWriter& stream) override
    {
        stream.writeString(QStringLiteral("T_Groupe"));
        // Stores the index of the last member, not the count: three members write 2, an empty
        // group writes -1.
        stream.writeInt32(static_cast<int32_t>(members.size()) - 1);
        for (auto& member : members)
            member->Enregistrer(stream);
    }
    void Event_NouveauParFichier(ByteReader& stream, int32_t) override
    {
        Schema = true;
        Routage = true;
        // Widened before adding 1, since the largest int32 would overflow. A stored -1 gives 0, an
        // empty group.
        const int64_t count = int64_t { stream.readInt32() } + 1;
        // Refuses a negative count, and one too large for the data left, before looping over it.
        if (count < 0 || !stream.canRead(count, 1))
            return stream.fail();
        for (int64_t i = 0; i < count && !stream.failed(); ++i) {
            auto member = MonDoc->Fichier_LireObjet(stream);
            // A null member is skipped, so the group can end up with fewer members than the record
            // announced.
            if (member != nullptr)
                members.push_back(std::move(member));
        }
    }
};

// Puts the test kinds in the tag table for the life of a test.
class TestKindRecords {
public:
    TestKindRecords()
    {
        // Both point tags share one reader; the number 0 or 1 reaches it as the version and
        // selects the layout.
        ObjectRecords::add({ "T_Point", &read<PointKind>, 0, true });
        ObjectRecords::add({ "T_Point0", &read<PointKind>, 1, false });
        ObjectRecords::add({ "T_Groupe", &read<GroupKind>, 0, true });
    }
    ~TestKindRecords() { ObjectRecords::removeAdded(); }

private:
    template <class Kind>
    static std::unique_ptr<ZeSuperObjet> read(ByteReader& stream, Class_Document* document, int32_t version)
    {
        return ZeSuperObjet::readRecord<Kind>(stream, document, version);
    }
};
