// Writes the pad shapes shipped with the program: each a native document
// holding one filled copper polygon centred on the board page's origin, the
// point a custom pad takes as its centre.
//
// Usage: make_pad_shapes PADS_FOLDER

#include "board/ZeRoutagePolygone.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// First copper layer of a new document.
constexpr int32_t CopperLayerNo = 2;
constexpr int SegmentsParQuart = 8;

using Points = std::vector<std::pair<double, double>>;

// The arc of radius r about (cx, cy) from angle a0 to a1 (degrees, counter-
// clockwise, y up), both ends included.
void arc(Points& points, double cx, double cy, double r, double a0, double a1)
{
    const int steps = static_cast<int>(std::lround(std::abs(a1 - a0) / 90.0 * SegmentsParQuart));
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180.0;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

// 2000 x 1000, round ends.
Points oblong()
{
    Points p;
    arc(p, 500, 0, 500, -90, 90);
    arc(p, -500, 0, 500, 90, 270);
    return p;
}

// 1000 x 1000, corners of radius 250.
Points roundedSquare()
{
    Points p;
    arc(p, 250, 250, 250, 0, 90);
    arc(p, -250, 250, 250, 90, 180);
    arc(p, -250, -250, 250, 180, 270);
    arc(p, 250, -250, 250, 270, 360);
    return p;
}

// 1000 x 1000: square on the left, round on the right.
Points dShape()
{
    Points p { { -500, -500 } };
    arc(p, 0, 0, 500, -90, 90);
    p.emplace_back(-500, 500);
    return p;
}

bool writeTo(const QString& path, const Points& points)
{
    Class_Document document;
    document.RoutageCoucheDeTravail = CopperLayerNo;
    auto shape = std::make_unique<ZeRoutagePolygone>(false, &document);
    const int32_t x0 = document.PageR->OrigineX;
    const int32_t y0 = document.PageR->OrigineY;
    for (const auto& [x, y] : points)
        shape->AjouterPoint(x0 + static_cast<int32_t>(std::lround(x)), y0 + static_cast<int32_t>(std::lround(y)), -1);
    shape->CalcMinMax();
    document.Objets.push_back(std::move(shape));
    QString error;
    if (Files::writeAtomically(path, document.fileBytes(), &error))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_pad_shapes PADS_FOLDER\n");
        return 2;
    }
    // As text: the kept bytes of the folder's name stay.
    const QString folder = FileNames::arguments(argc, argv).constFirst() + u'/';
    Variables::FormePleine = true;
    bool written = writeTo(folder + QStringLiteral("Oblong.OND"), oblong());
    written = writeTo(folder + QStringLiteral("Rounded square.OND"), roundedSquare()) && written;
    written = writeTo(folder + QStringLiteral("D-shape.OND"), dShape()) && written;
    return written ? 0 : 1;
}
