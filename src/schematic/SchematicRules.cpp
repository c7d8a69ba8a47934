/*
 * Decides from an object's box and sheet index whether it shows, prints, can be hit or may touch
 * another, and converts its coordinates and point lists. The sheet rules differ on purpose-built
 * criteria: printing looks for a sheet named "0" through sheetName, while contact looks for index
 * 0. writePoints and readPoints share one layout and must change together.
 */
#include "schematic/SchematicRules.h"

#include "core/UnitConversions.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/EventLoop.h"

namespace SchematicRules {

bool boxVisible(const ZeSuperObjet& object, const ViewState& canvas)
{
    // Strict tests still let a flat box through: a horizontal line at 50 passes in a window from 0
    // to 100, but not at exactly 100.
    return object.YLMin < canvas.WinYMax && object.YLMax > canvas.WinYMin && object.XLMin < canvas.WinXMax
        && object.XLMax > canvas.WinXMin;
}

QString sheetName(const ObjectDocument* document, int32_t sheet)
{
    if (document == nullptr || sheet < 0 || sheet >= document->ListeFeuilles.size())
        return QString();
    return document->ListeFeuilles.at(sheet);
}

bool printsOnSheet(const ZeSuperObjet& object, int32_t sheet)
{
    // Without a document sheetName gives an empty text, so only the equal index can make the
    // object print.
    return object.Couche_L == sheet || sheetName(object.MonDoc, object.Couche_L) == QStringLiteral("0");
}

bool onCurrentSheet(const ZeSuperObjet& object, View side)
{
    return side == View::Schematic && object.MonDoc != nullptr && object.Couche_L == object.MonDoc->FeuilleEnCours;
}

bool sheetsCompatible(const ZeSuperObjet& a, const ZeSuperObjet& b)
{
    return &a != &b && (a.Couche_L == b.Couche_L || a.Couche_L == 0 || b.Couche_L == 0);
}

QPoint toPixel(int32_t x, int32_t y, const ViewState& canvas)
{
    return QPoint(MethodesGlobales::ConvertUnitToPix(x, canvas.Zoom, canvas.ScrollX),
        MethodesGlobales::ConvertUnitToPix(y, canvas.Zoom, canvas.ScrollY));
}

QPoint toPrintPixel(int32_t x, int32_t y)
{
    return QPoint(MethodesGlobales::ConvertL_UTP(x), MethodesGlobales::ConvertL_UTP(y));
}

void writePoints(ByteWriter& stream, const std::vector<int32_t>& X, const std::vector<int32_t>& Y)
{
    // Three points write 2 and an empty list writes -1. Y must be at least as long as X, whose
    // size alone drives the loop.
    stream.writeInt32(static_cast<int32_t>(X.size()) - 1);
    for (size_t i = 0; i < X.size(); ++i) {
        stream.writeInt32(X[i]);
        stream.writeInt32(Y[i]);
        EventLoop::yield();
    }
}

void readPoints(ByteReader& stream, std::vector<int32_t>& X, std::vector<int32_t>& Y)
{
    // Widened before adding 1, so the largest stored index cannot overflow; -1 becomes a valid
    // count of 0.
    const int64_t count = int64_t { stream.readInt32() } + 1;
    if (stream.failed() || count < 0) {
        stream.fail();
        return;
    }
    // A point takes two 4-byte integers. Checking this before reserve keeps a corrupt count from
    // claiming huge memory.
    if (!stream.canRead(count, 8))
        return;
    X.reserve(X.size() + static_cast<size_t>(count));
    Y.reserve(Y.size() + static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        X.push_back(stream.readInt32());
        Y.push_back(stream.readInt32());
        EventLoop::yield();
    }
}

} // namespace SchematicRules
