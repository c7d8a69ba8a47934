#include "starter_library/StarterLibrary.h"

#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "core/ClassPage.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Layers of a new document.
constexpr int32_t LayerLegendTop = 1;
constexpr int32_t LayerCopperTop = 2;

// Everything in micrometres; y grows downward in both views. Symbols are
// drawn on the schematic's default grid: pin ends on its points, so that a
// wire meets them, and body outlines along its lines, so that a click on
// them answers. Footprints keep the parts' own pitch, on the board's
// default grid where the part allows.
constexpr int32_t Grid = 2000;
constexpr int32_t Pitch = 2540;
constexpr int32_t HalfPitch = Pitch / 2;
constexpr int32_t Margin = 5080; // around a part, to the edge of its page
constexpr int32_t LegendStroke = 150;
constexpr int32_t FieldSize = 10; // schematic text size of the fields
constexpr int32_t PinNumberSize = 7;
constexpr int32_t BoardTextHeight = 1000;
constexpr int32_t BoardTextWidth = 800;
constexpr int32_t BoardTextStroke = 150;
constexpr int32_t SegmentsPerQuarter = 8;

struct Point {
    int32_t x;
    int32_t y;
};
using Points = std::vector<Point>;

enum class Stroke { Line, Outline, Filled, Circle };

// A drawn shape of the symbol; a circle is given by two opposite corners.
struct Shape {
    Stroke stroke;
    Points points;
};

// A pin of the symbol: a line from its free end, where its link lies, into
// the body; the pad it is linked to; its number, shown above the line when
// not empty.
struct Pin {
    Point end;
    Point body;
    size_t pad;
    QString number;
};

// A drilled pad, or with no hole a copper land of the top copper layer.
struct Pad {
    Point centre;
    int32_t width;
    int32_t height;
    int32_t hole;
};

struct Label {
    Point centre;
    QString text;
    int32_t size; // schematic text size, or board character height
};

struct Legend {
    Points points;
    bool filled;
};

struct Part {
    Part(QString category, QString fileName, QString reference, QString value)
        : category(std::move(category))
        , fileName(std::move(fileName))
        , reference(std::move(reference))
        , value(std::move(value))
    {
    }

    QString category;
    QString fileName;
    QString reference;
    QString value;
    std::vector<Shape> symbol;
    std::vector<Pin> pins;
    std::vector<Label> labels;
    std::vector<Pad> pads;
    std::vector<Legend> legend;
    std::vector<Label> boardLabels;
};

// The arc of radius r about (cx, cy) from angle a0 to a1 in degrees, both
// ends included; angles turn from +x towards +y.
void arc(Points& points, double cx, double cy, double r, double a0, double a1)
{
    const int steps = std::max(1, static_cast<int>(std::lround(std::abs(a1 - a0) / 90.0 * SegmentsPerQuarter)));
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180.0;
        points.push_back({ static_cast<int32_t>(std::lround(cx + r * std::cos(a))),
            static_cast<int32_t>(std::lround(cy + r * std::sin(a))) });
    }
}

Points circle(int32_t cx, int32_t cy, int32_t r)
{
    Points points;
    arc(points, cx, cy, r, 0, 360);
    points.pop_back(); // the closing edge joins the last point to the first
    return points;
}

// A circle cut flat at distance d from its centre, on the side opposite to
// the direction `bulge` (degrees): the outline of a 5 mm LED or a TO-92 case.
Points flattenedCircle(int32_t cx, int32_t cy, int32_t r, int32_t d, double bulge)
{
    const double half = 180.0 - std::acos(static_cast<double>(d) / r) * 180.0 / std::numbers::pi;
    Points points;
    arc(points, cx, cy, r, bulge - half, bulge + half);
    return points;
}

Points rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return { { x1, y1 }, { x2, y1 }, { x2, y2 }, { x1, y2 } };
}

Shape line(Points points)
{
    return { Stroke::Line, std::move(points) };
}

// A line ending in a filled arrow head at `to`.
void arrow(std::vector<Shape>& shapes, Point from, Point to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double back = 600;
    const double side = 300;
    auto at = [&](double along, double across) {
        return Point { static_cast<int32_t>(std::lround(to.x - ux * along - uy * across)),
            static_cast<int32_t>(std::lround(to.y - uy * along + ux * across)) };
    };
    shapes.push_back(line({ from, at(back, 0) }));
    shapes.push_back({ Stroke::Filled, { to, at(back, side), at(back, -side) } });
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Two-pin symbols lie along x with their first pin end at the origin;
// `bodyFrom` and `bodyTo` are where the pin lines meet the body.
void twoPinSymbol(Part& part, int32_t length, int32_t bodyFrom, int32_t bodyTo, size_t leftPad, size_t rightPad)
{
    part.pins = { { { 0, 0 }, { bodyFrom, 0 }, leftPad, {} }, { { length, 0 }, { bodyTo, 0 }, rightPad, {} } };
    part.labels = { { { length / 2, -2 * Grid }, QStringLiteral("Ref"), FieldSize },
        { { length / 2, 2 * Grid }, QStringLiteral("Value"), FieldSize } };
}

// Two pads in a row on the x axis, the first at the origin.
void twoPads(Part& part, int32_t pitch, int32_t size, int32_t hole)
{
    part.pads = { { { 0, 0 }, size, size, hole }, { { pitch, 0 }, size, size, hole } };
}

void boardReference(Part& part, Point centre)
{
    part.boardLabels.push_back({ centre, QStringLiteral("Ref"), BoardTextHeight });
}

// Axial resistor: 10.16 mm between the holes.
Part resistor()
{
    Part part { QStringLiteral("Passives"), QStringLiteral("Resistor.OND"), QStringLiteral("R#?"),
        QStringLiteral("10k") };
    twoPinSymbol(part, 5 * Grid, Grid, 4 * Grid, 0, 1);
    part.symbol.push_back({ Stroke::Outline, rectangle(Grid, -Grid, 4 * Grid, Grid) });
    twoPads(part, 4 * Pitch, 1600, 800);
    part.legend.push_back({ rectangle(1905, -1270, 4 * Pitch - 1905, 1270), false });
    boardReference(part, { 2 * Pitch, -2 * Pitch });
    return part;
}

// Symbol of the capacitors: two plates one grid step apart.
void capacitorSymbol(Part& part, bool polarised)
{
    constexpr int32_t first = Grid;
    constexpr int32_t second = 2 * Grid;
    twoPinSymbol(part, 3 * Grid, first, second, 0, 1);
    part.symbol.push_back(line({ { first, -Grid }, { first, Grid } }));
    if (polarised) {
        part.symbol.push_back({ Stroke::Filled, rectangle(second - 500, -Grid, second, Grid) });
        part.labels.push_back({ { first - 1000, -1000 }, QStringLiteral("+"), PinNumberSize });
    } else {
        part.symbol.push_back(line({ { second, -Grid }, { second, Grid } }));
    }
}

// Ceramic disc: 5.08 mm between the holes.
Part ceramicCapacitor()
{
    Part part { QStringLiteral("Passives"), QStringLiteral("Ceramic capacitor.OND"), QStringLiteral("C#?"),
        QStringLiteral("100nF") };
    capacitorSymbol(part, false);
    twoPads(part, 2 * Pitch, 1600, 800);
    part.legend.push_back({ rectangle(-HalfPitch, -HalfPitch, 2 * Pitch + HalfPitch, HalfPitch), false });
    boardReference(part, { Pitch, -2 * Pitch });
    return part;
}

// Radial electrolytic, 6.3 mm across, 2.54 mm between the holes; pin 1 is +.
Part electrolyticCapacitor()
{
    Part part { QStringLiteral("Passives"), QStringLiteral("Electrolytic capacitor.OND"), QStringLiteral("C#?"),
        QStringLiteral("10uF") };
    capacitorSymbol(part, true);
    twoPads(part, Pitch, 1600, 800);
    part.legend.push_back({ circle(HalfPitch, 0, 3300), false });
    part.boardLabels.push_back({ { -2300, -2000 }, QStringLiteral("+"), 900 });
    boardReference(part, { HalfPitch, -5080 });
    return part;
}

// Diode symbol from anode (left) to cathode (right); pin 1 is the cathode.
void diodeSymbol(Part& part)
{
    twoPinSymbol(part, 4 * Grid, Grid, 3 * Grid, 1, 0);
    part.symbol.push_back({ Stroke::Outline, { { Grid, -Grid }, { Grid, Grid }, { 3 * Grid, 0 } } });
    part.symbol.push_back(line({ { 3 * Grid, -Grid }, { 3 * Grid, Grid } }));
}

// DO-41 case: 10.16 mm between the holes, 1 mm holes; the band marks the cathode.
Part diode()
{
    Part part { QStringLiteral("Semiconductors"), QStringLiteral("Diode.OND"), QStringLiteral("D#?"),
        QStringLiteral("1N4148") };
    diodeSymbol(part);
    twoPads(part, 4 * Pitch, 2000, 1000);
    part.legend.push_back({ rectangle(2032, -1397, 4 * Pitch - 2032, 1397), false });
    part.legend.push_back({ rectangle(2540, -1397, 3175, 1397), true });
    boardReference(part, { 2 * Pitch, -2 * Pitch });
    return part;
}

// 5 mm LED: 2.54 mm between the holes, the flat side at the cathode (pin 1).
Part led()
{
    Part part { QStringLiteral("Semiconductors"), QStringLiteral("LED.OND"), QStringLiteral("D#?"),
        QStringLiteral("LED") };
    diodeSymbol(part);
    arrow(part.symbol, { 3600, -2400 }, { 5600, -4400 });
    arrow(part.symbol, { 5200, -1600 }, { 7200, -3600 });
    part.labels[0].centre.y = -3 * Grid; // above the arrows
    twoPads(part, Pitch, 1800, 900);
    part.legend.push_back({ flattenedCircle(HalfPitch, 0, 2900, 2500, 0), false });
    boardReference(part, { HalfPitch, -4318 });
    return part;
}

// Base at the origin, collector above and emitter below; the arrow on the
// emitter points out for NPN, in for PNP. TO-92 pads in a row, 2.54 mm
// apart: 1 emitter, 2 base, 3 collector.
Part transistor(bool npn)
{
    Part part { QStringLiteral("Semiconductors"),
        npn ? QStringLiteral("NPN transistor.OND") : QStringLiteral("PNP transistor.OND"), QStringLiteral("Q#?"),
        npn ? QStringLiteral("2N3904") : QStringLiteral("2N3906") };
    constexpr int32_t bar = 3000;
    constexpr int32_t leads = 2 * Grid;
    part.pins = { { { 0, 0 }, { bar, 0 }, 1, {} }, { { leads, -2 * Grid }, { leads, -Grid }, 2, {} },
        { { leads, 2 * Grid }, { leads, Grid }, 0, {} } };
    part.symbol.push_back(line({ { bar, -1500 }, { bar, 1500 } }));
    part.symbol.push_back(line({ { bar, -600 }, { leads, -Grid } }));
    if (npn)
        arrow(part.symbol, { bar, 600 }, { leads, Grid });
    else
        arrow(part.symbol, { leads, Grid }, { bar, 600 });
    part.symbol.push_back({ Stroke::Circle, { { 1200, -2400 }, { 6000, 2400 } } });
    part.labels = { { { 9000, -1000 }, QStringLiteral("Ref"), FieldSize },
        { { 9000, 1000 }, QStringLiteral("Value"), FieldSize } };
    for (int32_t i = 0; i < 3; ++i)
        part.pads.push_back({ { i * Pitch, 0 }, 1400, 1800, 800 });
    part.legend.push_back({ flattenedCircle(Pitch, 0, 2700, 1900, -90), false });
    boardReference(part, { Pitch, -3810 });
    return part;
}

// An integrated circuit's box: pins 1 to n/2 down the left side, the others
// up the right side, as on the package seen from above.
void dualSymbol(Part& part, int32_t count)
{
    const int32_t rows = count / 2;
    const int32_t right = 6 * Grid;
    const int32_t bottom = (rows - 1) * Grid;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = i * Grid;
        part.pins.push_back({ { 0, y }, { Grid, y }, static_cast<size_t>(i), QString::number(i + 1) });
        part.pins.push_back(
            { { right, y }, { right - Grid, y }, static_cast<size_t>(count - 1 - i), QString::number(count - i) });
    }
    part.symbol.push_back({ Stroke::Outline, rectangle(Grid, -Grid, right - Grid, bottom + Grid) });
    part.labels = { { { right / 2, -2 * Grid }, QStringLiteral("Ref"), FieldSize },
        { { right / 2, bottom + 2 * Grid }, QStringLiteral("Value"), FieldSize } };
}

void pinNumbers(Part& part)
{
    for (const Pin& pin : part.pins)
        if (!pin.number.isEmpty())
            part.labels.push_back({ { (pin.end.x + pin.body.x) / 2, pin.end.y - 800 }, pin.number, PinNumberSize });
}

// A small filled disc of the legend beside pin 1.
void pinOneMark(Part& part, Point centre)
{
    part.legend.push_back({ circle(centre.x, centre.y, 300), true });
}

// DIP: rows 7.62 mm apart, 2.54 mm pitch; the notch marks the end of pin 1.
Part dip(int32_t count)
{
    const QString name = QStringLiteral("DIP-%1").arg(count);
    Part part { QStringLiteral("ICs"), name + QStringLiteral(".OND"), QStringLiteral("U#?"), name };
    dualSymbol(part, count);
    pinNumbers(part);
    const int32_t rows = count / 2;
    const int32_t across = 3 * Pitch;
    for (int32_t i = 0; i < count; ++i) {
        const bool left = i < rows;
        const int32_t y = (left ? i : count - 1 - i) * Pitch;
        part.pads.push_back({ { left ? 0 : across, y }, 1600, 1600, 800 });
    }
    const int32_t bottom = (rows - 1) * Pitch + HalfPitch;
    Points outline { { HalfPitch, -HalfPitch } };
    arc(outline, across / 2, -HalfPitch, 635, 180, 0);
    for (const Point& corner :
        Points { { across - HalfPitch, -HalfPitch }, { across - HalfPitch, bottom }, { HalfPitch, bottom } })
        outline.push_back(corner);
    part.legend.push_back({ outline, false });
    pinOneMark(part, { -1600, 0 });
    boardReference(part, { across / 2, (rows - 1) * HalfPitch });
    return part;
}

// SOIC-8: lands of 1.55 x 0.6 mm at 1.27 mm pitch, rows 5.4 mm apart.
Part soic8()
{
    Part part { QStringLiteral("ICs"), QStringLiteral("SOIC-8.OND"), QStringLiteral("U#?"), QStringLiteral("SOIC-8") };
    dualSymbol(part, 8);
    pinNumbers(part);
    constexpr int32_t pitch = 1270;
    constexpr int32_t across = 5400;
    for (int32_t i = 0; i < 8; ++i) {
        const bool left = i < 4;
        const int32_t y = (left ? i : 7 - i) * pitch;
        part.pads.push_back({ { left ? 0 : across, y }, 1550, 600, 0 });
    }
    part.legend.push_back({ rectangle(1250, -545, across - 1250, 3 * pitch + 545), false });
    pinOneMark(part, { 1750, -50 });
    boardReference(part, { across / 2, 3 * pitch / 2 });
    return part;
}

// Single-row header, 2.54 mm pitch, 1 mm holes.
Part header(int32_t count)
{
    Part part { QStringLiteral("Connectors"), QStringLiteral("Pin header 1x%1.OND").arg(twoDigits(count)),
        QStringLiteral("J#?"), QStringLiteral("Conn 1x%1").arg(twoDigits(count)) };
    const int32_t bottom = (count - 1) * Grid;
    const int32_t boardBottom = (count - 1) * Pitch;
    for (int32_t i = 0; i < count; ++i) {
        part.pins.push_back({ { 0, i * Grid }, { Grid, i * Grid }, static_cast<size_t>(i), QString::number(i + 1) });
        part.pads.push_back({ { 0, i * Pitch }, 1700, 1700, 1000 });
    }
    part.symbol.push_back({ Stroke::Outline, rectangle(Grid, -Grid, 3 * Grid, bottom + Grid) });
    part.labels = { { { 2 * Grid, -2 * Grid }, QStringLiteral("Ref"), FieldSize },
        { { 2 * Grid, bottom + 2 * Grid }, QStringLiteral("Value"), FieldSize } };
    pinNumbers(part);
    part.legend.push_back({ rectangle(-HalfPitch, -HalfPitch, HalfPitch, boardBottom + HalfPitch), false });
    pinOneMark(part, { -1900, 0 });
    boardReference(part, { 0, -2 * Pitch });
    return part;
}

std::vector<Part> parts()
{
    std::vector<Part> all { resistor(), ceramicCapacitor(), electrolyticCapacitor(), diode(), led(), transistor(true),
        transistor(false) };
    for (const int32_t count : { 8, 14, 16 })
        all.push_back(dip(count));
    all.push_back(soic8());
    for (int32_t count = 2; count <= 10; ++count)
        all.push_back(header(count));
    return all;
}

// The extent of a view, to size its page.
struct Box {
    int32_t minX = 0;
    int32_t minY = 0;
    int32_t maxX = 0;
    int32_t maxY = 0;

    void add(int32_t x, int32_t y, int32_t halfWidth = 0, int32_t halfHeight = 0)
    {
        minX = std::min(minX, x - halfWidth);
        maxX = std::max(maxX, x + halfWidth);
        minY = std::min(minY, y - halfHeight);
        maxY = std::max(maxY, y + halfHeight);
    }
};

// Texts are measured only when drawn: a generous guess of their extent.
int32_t halfTextWidth(const Label& label)
{
    return static_cast<int32_t>(label.text.size()) * 500;
}

Box symbolBox(const Part& part)
{
    Box box;
    for (const Shape& shape : part.symbol)
        for (const Point& p : shape.points)
            box.add(p.x, p.y);
    for (const Pin& pin : part.pins)
        box.add(pin.end.x, pin.end.y);
    for (const Label& label : part.labels)
        box.add(label.centre.x, label.centre.y, halfTextWidth(label), HalfPitch);
    return box;
}

Box footprintBox(const Part& part)
{
    Box box;
    for (const Pad& pad : part.pads)
        box.add(pad.centre.x, pad.centre.y, pad.width / 2, pad.height / 2);
    for (const Legend& legend : part.legend)
        for (const Point& p : legend.points)
            box.add(p.x, p.y);
    for (const Label& label : part.boardLabels)
        box.add(label.centre.x, label.centre.y, static_cast<int32_t>(label.text.size()) * BoardTextWidth / 2,
            label.size / 2);
    return box;
}

int32_t roundUp(int32_t value, int32_t step)
{
    return (value + step - 1) / step * step;
}

// The page's origin is the part's origin: pin 1 stays on the grid of the
// view it is placed in. The page holds the part with a margin all round;
// its origin lies on the view's grid, so the part is on it where the file
// itself is opened.
Point setPage(Class_Document& doc, const Box& box, View side)
{
    const int32_t step = side == View::Schematic ? Grid : Pitch;
    const Point origin { roundUp(Margin - box.minX, step), roundUp(Margin - box.minY, step) };
    const int32_t width = roundUp(origin.x + box.maxX + Margin, step);
    const int32_t height = roundUp(origin.y + box.maxY + Margin, step);
    doc.SetPage(ClassPage(width, height, origin.x, origin.y, true, QString()), side);
    return origin;
}

template <class Kind> void setPoints(Kind& object, const Points& points, Point origin)
{
    object.X.clear();
    object.Y.clear();
    for (const Point& p : points) {
        object.X.push_back(origin.x + p.x);
        object.Y.push_back(origin.y + p.y);
    }
    object.LastNmb_Points = object.pointCount() - 1;
    object.CalcMinMax();
}

std::unique_ptr<ZeSuperObjet> schematicShape(const Shape& shape, Point at, Class_Document* doc)
{
    if (shape.stroke == Stroke::Circle) {
        const Point a = shape.points[0];
        const Point b = shape.points[1];
        auto round = std::make_unique<ZeLogiqueRond>(at.x + a.x, at.y + a.y, at.x + b.x, at.y + b.y, doc);
        round->Plein = false;
        return round;
    }
    if (shape.stroke == Stroke::Line) {
        auto drawn = std::make_unique<ZeLogiqueCourbe>(at.x, at.y, 0, doc);
        setPoints(*drawn, shape.points, at);
        return drawn;
    }
    auto polygon = std::make_unique<ZeLogiquePolygone>(false, doc);
    polygon->Plein = shape.stroke == Stroke::Filled;
    polygon->Couleur = QColor(0, 0, 0);
    setPoints(*polygon, shape.points, at);
    return polygon;
}

void addSymbol(ZeEnsemble& group, const Part& part, Point at, Class_Document* doc)
{
    for (const Shape& shape : part.symbol)
        group.SousObjets.push_back(schematicShape(shape, at, doc));
    for (const Pin& pin : part.pins)
        group.SousObjets.push_back(schematicShape(line({ pin.end, pin.body }), at, doc));
    for (const Label& label : part.labels)
        group.SousObjets.push_back(std::make_unique<ZeLogiqueTexte>(
            label.text, label.size, at.x + label.centre.x, at.y + label.centre.y, doc));
}

std::unique_ptr<ZeSuperObjet> makePad(const Pad& pad, Point at, Class_Document* doc)
{
    const int32_t x = at.x + pad.centre.x;
    const int32_t y = at.y + pad.centre.y;
    if (pad.hole == 0) {
        auto land = std::make_unique<ZeRoutagePolygone>(
            x - pad.width / 2, y - pad.height / 2, x + pad.width / 2, y + pad.height / 2, doc);
        land->Couche_R = LayerCopperTop;
        land->Plein = true;
        land->Epaisseur = -1;
        land->Couleur = QColor(0, 0, 0);
        land->CalcMinMax();
        return land;
    }
    auto drilled = std::make_unique<ZeRoutagePastille>(x, y, doc);
    drilled->Largeur = pad.width;
    drilled->Hauteur = pad.height;
    drilled->DiametreTrou = pad.hole;
    drilled->CalcMinMax();
    return drilled;
}

std::unique_ptr<ZeSuperObjet> legendShape(const Legend& legend, Point at, Class_Document* doc)
{
    auto shape = std::make_unique<ZeRoutagePolygone>(false, doc);
    shape->Couche_R = LayerLegendTop;
    shape->Plein = legend.filled;
    shape->Epaisseur = legend.filled ? -1 : LegendStroke;
    shape->Couleur = legend.filled ? doc->Couches[LayerLegendTop].Couleur : QColor(0, 0, 0);
    setPoints(*shape, legend.points, at);
    return shape;
}

void addFootprint(ZeEnsemble& group, const Part& part, Point at, Class_Document* doc)
{
    for (const Pad& land : part.pads)
        group.SousObjets.push_back(makePad(land, at, doc));
    for (const Legend& legend : part.legend)
        group.SousObjets.push_back(legendShape(legend, at, doc));
    for (const Label& label : part.boardLabels) {
        auto text = std::make_unique<ZeRoutageNewTexte>(label.text, at.x + label.centre.x, at.y + label.centre.y, doc);
        text->Couche_R = LayerLegendTop;
        text->Hauteur = label.size;
        text->Largeur = label.size * BoardTextWidth / BoardTextHeight;
        text->Epaisseur = BoardTextStroke;
        text->Definir_Rectangle_Cara();
        group.SousObjets.push_back(std::move(text));
    }
}

void addLinks(ZeEnsemble& group, const Part& part, Point symbol, Point footprint, Class_Document* doc)
{
    for (const Pin& pin : part.pins) {
        const Pad& land = part.pads[pin.pad];
        auto link = std::make_unique<ZeLien>(
            symbol.x + pin.end.x, symbol.y + pin.end.y, footprint.x + land.centre.x, footprint.y + land.centre.y, doc);
        link->Couche_R = LayerCopperTop;
        link->Couche_L = 0;
        group.SousObjets.push_back(std::move(link));
    }
}

std::unique_ptr<Class_Document> document(const Part& part)
{
    auto doc = std::make_unique<Class_Document>();
    doc->FeuilleEnCours = 0;
    doc->RoutageCoucheDeTravail = LayerCopperTop;
    const Point symbol = setPage(*doc, symbolBox(part), View::Schematic);
    const Point footprint = setPage(*doc, footprintBox(part), View::Board);
    auto group = std::make_unique<ZeEnsemble>(doc.get());
    group->Descri_Infos = QStringList { QStringLiteral("Ref"), QStringLiteral("Value") };
    group->Infos = QStringList { part.reference, part.value };
    addSymbol(*group, part, symbol, doc.get());
    addFootprint(*group, part, footprint, doc.get());
    addLinks(*group, part, symbol, footprint, doc.get());
    group->Set_Info(QString(), QString());
    group->CalcMinMax();
    doc->Objet_Ajouter(std::move(group), false);
    return doc;
}

} // namespace

std::vector<StarterLibrary::Component> StarterLibrary::build()
{
    std::vector<Component> components;
    for (const Part& part : parts())
        components.push_back({ part.category, part.fileName, document(part) });
    return components;
}
