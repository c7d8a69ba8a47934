/*
 * Builds a complete document, schematic and board together, from a regular grid of four-pin
 * components, with the size, the seed and the routing state taken from the options. Components
 * come first, because they fill the table of links that the short and the unrouted list look up
 * later; wires, tracks and the board's outline follow. The methods share the document being
 * filled, the counts, the missing connection of each net and one random engine. Since the draws
 * come from one sequence, changing their number or order changes everything drawn after them.
 */
#include "board_generator/BoardGenerator.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueTexte.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

// Also the number of rows in a row group: a net joins the same pin of four components below each
// other, hence three connections.
constexpr int32_t PinsPerComponent = 4;
constexpr int32_t ConnectionsPerNet = PinsPerComponent - 1;
// Five segments route a connection; the remaining track budget gives some a sixth.
constexpr int32_t SegmentsPerConnection = 5;
// Three connections of five segments make 15, which leaves about one sixth segment per net, and
// more where a connection is missing.
constexpr int32_t TracksPerNet = 16;
// The pin a big net's components have on ground.
constexpr int32_t GroundPin = PinsPerComponent - 1;

// Board, in micrometres.
constexpr int32_t BoardLeft = 20000;
constexpr int32_t BoardTop = 20000;
constexpr int32_t PadPitch = 2540;
constexpr int32_t ComponentPitchX = 15240;
constexpr int32_t RowPitchY = 10160;
constexpr int32_t PadSize = 1600;
constexpr int32_t PadHole = 800;
constexpr int32_t JogOffset = PadPitch / 2; // halfway to the next pin: clear of every other lane
constexpr int32_t EdgeMargin = 10000;

// Schematic.
constexpr int32_t SchematicLeft = 40000; // pin ends of the first column
constexpr int32_t SchematicTop = 20000;
constexpr int32_t SymbolPitchX = 50800;
// Leaves 5080 between a body of 12700 and the next one below, room for the value under one symbol
// and the reference above the other.
constexpr int32_t SymbolPitchY = 17780;
constexpr int32_t PinPitch = 2540;
constexpr int32_t PinLength = 5080;
constexpr int32_t BodyWidth = 10160;
// One pitch above the first pin, three between the pins and one below the last: 5 * 2540 = 12700.
constexpr int32_t BodyHeight = (PinsPerComponent + 1) * PinPitch;
constexpr int32_t FieldSize = 10;
// Above the first row, clear of every other wire.
constexpr int32_t GroundRailY = SchematicTop - 2 * PinPitch;

// Board layers of a new document.
constexpr int32_t LayerEdges = 0;
constexpr int32_t LayerLegendTop = 1;
constexpr int32_t LayerCopperTop = 2;
constexpr int32_t LayerCopperBottom = 3;
constexpr int32_t LayerLegendBottom = 4;

// The sizes a new board text gets from the default settings.
constexpr int32_t TextHeight = 2000;
constexpr int32_t TextWidth = 1000;
constexpr int32_t TextStroke = 100;

constexpr std::array Values = { "74HC00", "LM324", "NE555", "ULN2003", "MAX232", "LM358" };
constexpr std::array TrackWidths = { 250, 300, 400 };

// A board text on the document's working layer, at the default sizes: the
// settings a new text would take them from are not read here.
std::unique_ptr<ZeRoutageNewTexte> legend(const QString& text, int32_t x, int32_t y, Class_Document* doc)
{
    auto legend = std::make_unique<ZeRoutageNewTexte>(text, x, y, doc);
    legend->Hauteur = TextHeight;
    legend->Largeur = TextWidth;
    legend->Epaisseur = TextStroke;
    // The box depends on the sizes set just above, so it is worked out after them.
    legend->Definir_Rectangle_Cara();
    return legend;
}

// Column 1, pin 2 is at 20000 + 15240 + 5080 = 40320. The column may be one past the last, which
// build uses for the page width.
int32_t padX(int32_t column, int32_t pin)
{
    return BoardLeft + column * ComponentPitchX + pin * PadPitch;
}

int32_t padY(int32_t row)
{
    return BoardTop + row * RowPitchY;
}

int32_t pinEndX(int32_t column)
{
    return SchematicLeft + column * SymbolPitchX;
}

int32_t symbolTop(int32_t row)
{
    return SchematicTop + row * SymbolPitchY;
}

// The first pin sits one pitch below the top of the body: row 1, pin 0 is at 20000 + 17780 + 2540
// = 40320.
int32_t pinY(int32_t row, int32_t pin)
{
    return symbolTop(row) + (pin + 1) * PinPitch;
}

// The wire the same pin of a column's components hangs on, left of the pins.
int32_t trunkX(int32_t column, int32_t pin)
{
    // Each pin has its own lane, from 2540 left of the pin ends for pin 0 to 10160 for pin 3, so
    // the trunks of one column never lie on each other.
    return pinEndX(column) - (pin + 1) * PinPitch;
}

// A net is one pin of one column over the four rows of one group.
struct NetPlace {
    int32_t group;
    int32_t column;
    int32_t pin;
};

// Net numbers run through the pins first, then the columns, then the row groups. With 10 columns,
// net 47 is group 47 / 40 = 1, column 11 % 10 = 1, pin 3. The number of columns must not be zero.
NetPlace place(int32_t net, int32_t columns)
{
    return { net / (PinsPerComponent * columns), (net / PinsPerComponent) % columns, net % PinsPerComponent };
}

// Both lists need the same length. LastNmb_Points is the index of the last point, one less than
// the count, and the box is measured once the points are in place.
template <class Kind> void setPoints(Kind& object, std::vector<int32_t> xs, std::vector<int32_t> ys)
{
    object.X = std::move(xs);
    object.Y = std::move(ys);
    object.LastNmb_Points = object.pointCount() - 1;
    object.CalcMinMax();
}

// A group counts as one object and its members are added to it, at any depth; the count is carried
// along by reference.
void countMembers(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, int64_t& count)
{
    for (const auto& object : objects) {
        ++count;
        if (const auto* group = dynamic_cast<const ZeEnsemble*>(object.get()))
            countMembers(group->SousObjets, count);
    }
}

} // namespace

BoardGenerator::BoardGenerator()
    : BoardGenerator(Options())
{
}

BoardGenerator::BoardGenerator(const Options& options)
    : options(options)
    , random(options.seed)
{
}

// Both ends are included: between(0, 2) gives 0, 1 or 2. High must not be below low, or the
// remainder is taken by zero or by a wrapped number. Equal ends still use up one draw.
int32_t BoardGenerator::between(int32_t low, int32_t high)
{
    // The engine's output is the same everywhere; the standard distributions are not.
    return low + static_cast<int32_t>(random() % static_cast<uint32_t>(high - low + 1));
}

// Swaps each place, from the last down to the second, with a random one at or before it. A list of
// n items uses n - 1 draws; with none or one the loop does not run.
template <class T> void BoardGenerator::shuffle(std::vector<T>& items)
{
    for (int32_t i = static_cast<int32_t>(items.size()) - 1; i > 0; --i)
        std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(between(0, i))]);
}

BoardGenerator::Board BoardGenerator::build()
{
    // Seeding again here makes a second build on the same generator give the same board as the
    // first.
    random.seed(options.seed);
    board = Board();
    board.document = std::make_unique<Class_Document>();
    doc = board.document.get();
    doc->NomDocument = QStringLiteral("Generated board");
    // The position one column past the last, plus the left margin: with 10 columns, 20000 + 152400
    // + 20000 = 192400.
    doc->PageR->SizeH = padX(options.columns, 0) + BoardLeft;
    doc->PageR->SizeV = padY(rows()) + BoardTop;
    doc->PageL->SizeH = pinEndX(options.columns) + SchematicLeft;
    doc->PageL->SizeV = symbolTop(rows()) + SchematicTop;
    // Comes before the components, so its draws are the first of the sequence; the tracks read its
    // result later.
    chooseUnroutedNets();
    // The pointers belong to the document of an earlier build and would shift the index of the new
    // ones.
    links.clear();
    for (int32_t row = 0; row < rows(); ++row)
        for (int32_t column = 0; column < options.columns; ++column)
            addComponent(row, column);
    // Without wires, every pin of a board-first document stays a net of its own, as netsFound
    // counts it.
    if (options.state != State::BoardFirst)
        for (int32_t net = 0; net < netCount(); ++net)
            addNetWires(net);
    if (options.state == State::BigNet)
        addGroundWires();
    addTracks();
    addEdgesAndLegend();
    // Placing the texts has changed the working layer several times, so it is set last.
    doc->RoutageCoucheDeTravail = LayerCopperTop;
    // For a board-first document this is the number of links, known only after the components are
    // in.
    board.counts.nets = netsFound();
    // A member is not moved by a plain return, and the board owns its document through a
    // unique_ptr, so the move is written out. The caller owns the document from here on.
    return std::move(board);
}

int64_t BoardGenerator::countObjects(const Class_Document& document)
{
    int64_t count = 0;
    countMembers(document.Objets, count);
    return count;
}

// Shuffling all the net numbers and taking the first few gives distinct nets, with no need to look
// for repeats.
void BoardGenerator::chooseUnroutedNets()
{
    std::vector<int32_t> nets(static_cast<size_t>(netCount()));
    for (int32_t net = 0; net < netCount(); ++net)
        nets[static_cast<size_t>(net)] = net;
    shuffle(nets);
    // -1 means that no connection is missing; 0 to 2 is the place in the net of the one that is.
    missingConnection.assign(nets.size(), -1);
    // One net in twenty, rounded down: 2 of 40, and none below 20.
    const int32_t unrouted = netCount() / 20;
    for (int32_t i = 0; i < unrouted; ++i)
        missingConnection[static_cast<size_t>(nets[static_cast<size_t>(i)])] = between(0, ConnectionsPerNet - 1);
}

void BoardGenerator::addComponent(int32_t row, int32_t column)
{
    auto group = std::make_unique<ZeEnsemble>(doc);
    // Numbers start at 1 and run along the rows, in the order of the links table.
    const int32_t number = row * options.columns + column + 1;
    group->Descri_Infos = QStringList { QStringLiteral("Ref"), QStringLiteral("Value") };
    group->Infos = QStringList { QStringLiteral("U%1").arg(number),
        QString::fromLatin1(Values[static_cast<size_t>(between(0, static_cast<int32_t>(Values.size()) - 1))]) };
    addBoardMembers(*group, row, column);
    addSymbolMembers(*group, row, column);
    group->Set_Info(QString(), QString());
    // The group's box needs its members, so it is measured after both halves are added.
    group->CalcMinMax();
    doc->Objet_Ajouter(std::move(group), false);
    ++board.counts.components;
}

// Makes the board half of a component and also the links that join it to the symbol, one for each
// pad.
void BoardGenerator::addBoardMembers(ZeEnsemble& group, int32_t row, int32_t column)
{
    std::vector<ZeLien*> componentLinks;
    const int32_t y = padY(row);
    for (int32_t pin = 0; pin < PinsPerComponent; ++pin) {
        const int32_t x = padX(column, pin);
        auto land = std::make_unique<ZeRoutagePastille>(x, y, doc);
        land->X = x;
        land->Y = y;
        land->Largeur = PadSize;
        land->Hauteur = PadSize;
        land->DiametreTrou = PadHole;
        land->Couche_R = LayerEdges;
        land->CalcMinMax();
        group.SousObjets.push_back(std::move(land));
        // One object with two places: the end of the symbol's pin on the schematic and the middle
        // of the pad on the board.
        auto link = std::make_unique<ZeLien>(pinEndX(column), pinY(row, pin), x, y, doc);
        link->Couche_L = 0;
        // The plain pointer is noted before the group takes ownership. It stays good after the
        // moves, since only the owner changes, not the object.
        componentLinks.push_back(link.get());
        group.SousObjets.push_back(std::move(link));
    }
    // Appended without a key: link() finds the entry by row and column, so the components must be
    // added row by row.
    links.push_back(componentLinks);
    board.counts.pads += PinsPerComponent;
    board.counts.links += PinsPerComponent;

    // Half a pad and 700 of clearance, 1500 in all, measured from the pad centres.
    const int32_t half = PadSize / 2 + 700;
    auto outline = std::make_unique<ZeRoutagePolygone>(
        padX(column, 0) - half, y - half, padX(column, PinsPerComponent - 1) + half, y + half, doc);
    outline->Couche_R = LayerLegendTop;
    outline->Plein = false;
    outline->Epaisseur = 150;
    outline->Rectangle = true;
    outline->CalcMinMax();
    group.SousObjets.push_back(std::move(outline));
    ++board.counts.boardPolygons;

    // The dot starts 2100 left of the first pad's centre and is 500 wide, so it ends 100 short of
    // the outline.
    const int32_t dotX = padX(column, 0) - half - 600;
    auto dot = std::make_unique<ZeRoutageRond>(dotX, y - 250, dotX + 500, y + 250, doc);
    dot->X = dotX;
    dot->Y = y - 250;
    dot->Largeur = 500;
    dot->Hauteur = 500;
    dot->Plein = true;
    dot->Couche_R = LayerLegendTop;
    dot->CalcMinMax();
    group.SousObjets.push_back(std::move(dot));
    ++board.counts.boardCircles;

    // legend() takes its layer from the document, so the working layer is set before the text is
    // made.
    doc->RoutageCoucheDeTravail = LayerLegendTop;
    const int32_t middle = (padX(column, 0) + padX(column, PinsPerComponent - 1)) / 2;
    group.SousObjets.push_back(legend(QStringLiteral("Ref"), middle, y - 3000, doc));
    ++board.counts.boardTexts;
}

void BoardGenerator::addSymbolMembers(ZeEnsemble& group, int32_t row, int32_t column)
{
    // The pin lines run from the column's pin ends to this edge.
    const int32_t left = pinEndX(column) + PinLength;
    const int32_t top = symbolTop(row);
    auto body = std::make_unique<ZeLogiquePolygone>(true, doc);
    body->Plein = false;
    setPoints(
        *body, { left, left + BodyWidth, left + BodyWidth, left }, { top, top, top + BodyHeight, top + BodyHeight });
    group.SousObjets.push_back(std::move(body));
    for (int32_t pin = 0; pin < PinsPerComponent; ++pin) {
        // A drawn line, not a wire: the link at its end carries the pin's net.
        auto line = std::make_unique<ZeLogiqueCourbe>(pinEndX(column), pinY(row, pin), 0, doc);
        setPoints(*line, { pinEndX(column), left }, { pinY(row, pin), pinY(row, pin) });
        group.SousObjets.push_back(std::move(line));
    }
    board.counts.schematicShapes += 1 + PinsPerComponent;
    const int32_t middle = left + BodyWidth / 2;
    group.SousObjets.push_back(
        std::make_unique<ZeLogiqueTexte>(QStringLiteral("Ref"), FieldSize, middle, top - 1500, doc));
    group.SousObjets.push_back(
        std::make_unique<ZeLogiqueTexte>(QStringLiteral("Value"), FieldSize, middle, top + BodyHeight + 1500, doc));
    board.counts.schematicTexts += 2;
}

void BoardGenerator::addNetWires(int32_t net)
{
    const NetPlace at = place(net, options.columns);
    // A row group is as many rows as a component has pins, so group 2 starts at row 8.
    const int32_t firstRow = at.group * PinsPerComponent;
    const int32_t x = trunkX(at.column, at.pin);
    // The trunk spans the four rows in one piece. With the four stubs a net has five wires, and
    // two dots.
    addWire({ x, x }, { pinY(firstRow, at.pin), pinY(firstRow + ConnectionsPerNet, at.pin) });
    for (int32_t row = firstRow; row <= firstRow + ConnectionsPerNet; ++row) {
        addWire({ pinEndX(at.column), x }, { pinY(row, at.pin), pinY(row, at.pin) });
        // The two inner stubs meet the trunk in a T, which takes a dot.
        if (row != firstRow && row != firstRow + ConnectionsPerNet)
            addJunction(x, pinY(row, at.pin));
    }
}

// The ground pin's trunks of each column joined down the row groups, and the
// columns joined by a rail above the first row: one net. Wires meet end on
// end; where three ends meet, a dot.
void BoardGenerator::addGroundWires()
{
    for (int32_t column = 0; column < options.columns; ++column) {
        const int32_t x = trunkX(column, GroundPin);
        // The drop from the rail ends where the first trunk and its stub already meet, which makes
        // three ends and calls for the dot.
        addWire({ x, x }, { GroundRailY, pinY(0, GroundPin) });
        addJunction(x, pinY(0, GroundPin));
        if (column > 0)
            addWire({ trunkX(column - 1, GroundPin), x }, { GroundRailY, GroundRailY });
        // At the first and last column the rail only turns a corner; between them, two rail pieces
        // and a drop meet.
        if (column > 0 && column + 1 < options.columns)
            addJunction(x, GroundRailY);
        for (int32_t group = 1; group < options.rowGroups; ++group) {
            // The last row of the group before and the first row of this one: for group 1, rows 3
            // and 4. The bridge between them meets a trunk end and a stub at both ends, hence two
            // dots.
            const int32_t above = pinY(group * PinsPerComponent - 1, GroundPin);
            const int32_t below = pinY(group * PinsPerComponent, GroundPin);
            addWire({ x, x }, { above, below });
            addJunction(x, above);
            addJunction(x, below);
        }
    }
}

void BoardGenerator::addWire(std::vector<int32_t> xs, std::vector<int32_t> ys)
{
    // The first point is read before the lists are moved away on the next line. The wire style is
    // what sets this apart from the plain pin lines of a symbol, made with 0.
    auto made = std::make_unique<ZeLogiqueCourbe>(xs.front(), ys.front(), ZeLogiqueCourbe::StyleFil, doc);
    setPoints(*made, std::move(xs), std::move(ys));
    doc->Objet_Ajouter(std::move(made), false);
    ++board.counts.wires;
}

void BoardGenerator::addJunction(int32_t x, int32_t y)
{
    doc->Objet_Ajouter(std::make_unique<ZeLogiqueNoeud>(x, y, doc), false);
    ++board.counts.junctions;
}

// Lists the connections to route, decides which get a sixth segment, then draws or skips each one,
// and keeps per net what is left out for listUnroutedLinks.
void BoardGenerator::addTracks()
{
    std::vector<Connection> connections;
    for (int32_t net = 0; net < netCount(); ++net) {
        const NetPlace at = place(net, options.columns);
        for (int32_t i = 0; i < ConnectionsPerNet; ++i)
            if (missingConnection[static_cast<size_t>(net)] != i)
                connections.push_back({ net, at.group * PinsPerComponent + i });
    }
    // The stray track counts in the budget too.
    const int64_t budget = int64_t { TracksPerNet } * netCount() - 1;
    // For 40 nets the budget is 639. Two have a connection missing, so 118 connections take 590
    // segments and 49 get a sixth; with the stray track that makes 640, or 16 per net.
    const int64_t sixth = budget - int64_t { SegmentsPerConnection } * static_cast<int64_t>(connections.size());
    // Bytes and not bool, because shuffle swaps real references and a vector of bool has none to
    // give.
    std::vector<uint8_t> longer(connections.size(), 0);
    for (size_t i = 0; i < connections.size() && static_cast<int64_t>(i) < sixth; ++i)
        longer[i] = 1;
    shuffle(longer);
    std::vector<NetRouting> routing(missingConnection.size());
    // The connection missing on the finished board is entered first; the ones this state leaves
    // out are added in the loop below.
    for (size_t net = 0; net < routing.size(); ++net)
        if (missingConnection[net] >= 0)
            routing[net] = { missingConnection[net], 1 };
    for (size_t i = 0; i < connections.size(); ++i) {
        const bool kept = routed(i, connections[i]);
        // Called for connections left out too, since it has to use up their draws.
        addTrack(connections[i], longer[i] != 0, kept);
        // The row within its group is also the connection's place in the net: row 6 is place 2 of
        // group 1.
        if (!kept)
            routing[static_cast<size_t>(connections[i].net)].leave(connections[i].row % PinsPerComponent);
    }
    addShort();
    listUnroutedLinks(routing);
}

// A half-routed board keeps every second connection by its place in the list, starting with the
// first. A big net leaves out the ground pin's connections and routes the others.
bool BoardGenerator::routed(size_t index, const Connection& connection) const
{
    switch (options.state) {
    case State::HalfRouted:
        return index % 2 == 0;
    case State::Unrouted:
        return false;
    case State::BigNet:
        return place(connection.net, options.columns).pin != GroundPin;
    case State::Finished:
    case State::BoardFirst:
        break;
    }
    return true;
}

// Down from the pad, a jog to the right halfway to the next pin, down, back,
// and down to the pad of the next row; a sixth segment splits the last run.
// A track left out draws its numbers all the same, so that the tracks kept
// are those of the finished board.
void BoardGenerator::addTrack(const Connection& connection, bool sixSegments, bool kept)
{
    const NetPlace at = place(connection.net, options.columns);
    const int32_t x = padX(at.column, at.pin);
    const int32_t jog = x + JogOffset;
    const int32_t top = padY(connection.row);
    const int32_t bottom = padY(connection.row + 1);
    // Keeps the jog 1500 away from the centre of both pads.
    const int32_t clear = PadSize / 2 + 700;
    // The jog starts 1500 to 4580 below the upper pad, so before the middle of the 10160 between
    // the rows.
    const int32_t a = top + between(clear, RowPitchY / 2 - 500);
    // At least 1000 long, and ending at least 2500 above the lower pad. With the latest start,
    // 4580, the upper limit is still 3080, so the range is never empty.
    const int32_t b = a + between(1000, bottom - clear - a - 1000);
    const int32_t width = TrackWidths[static_cast<size_t>(connection.net) % TrackWidths.size()];
    // Neighbouring pins alternate between the two copper layers, so a jog towards the next pin is
    // not on the layer of that pin's track.
    const int32_t layer = at.pin % 2 == 0 ? LayerCopperTop : LayerCopperBottom;
    if (!kept)
        return;
    addSegment(x, top, x, a, width, layer);
    addSegment(x, a, jog, a, width, layer);
    addSegment(jog, a, jog, b, width, layer);
    addSegment(jog, b, x, b, width, layer);
    if (sixSegments) {
        // Both halves lie on the same straight line: the sixth segment adds an object, not a new
        // shape.
        const int32_t split = (b + bottom) / 2;
        addSegment(x, b, x, split, width, layer);
        addSegment(x, split, x, bottom, width, layer);
    } else {
        addSegment(x, b, x, bottom, width, layer);
    }
}

// A track straight from one pad to its neighbour, both of nets the finished
// board routes; none on a board without tracks, none on a ground pad.
void BoardGenerator::addShort()
{
    if (options.state == State::Unrouted)
        return;
    // The last pin has no neighbour to its right in the component. On a big net the limit is one
    // lower, so a pair ends at pin 2 at most and never touches ground.
    const int32_t lastPin = options.state == State::BigNet ? GroundPin - 1 : PinsPerComponent - 1;
    std::vector<int32_t> candidates;
    for (int32_t net = 0; net < netCount(); ++net)
        if (net % PinsPerComponent < lastPin && missingConnection[static_cast<size_t>(net)] < 0
            && missingConnection[static_cast<size_t>(net) + 1] < 0)
            candidates.push_back(net);
    // With no pair to choose from, nothing is drawn and shortedLinks stays empty.
    if (candidates.empty())
        return;
    const NetPlace at = place(
        candidates[static_cast<size_t>(between(0, static_cast<int32_t>(candidates.size()) - 1))], options.columns);
    // Any of the four rows will do, since both nets have a pad in each.
    const int32_t row = at.group * PinsPerComponent + between(0, ConnectionsPerNet);
    addSegment(padX(at.column, at.pin), padY(row), padX(at.column, at.pin + 1), padY(row), 300, LayerCopperTop);
    // The two links whose nets the track joins, for the caller to compare with what a check
    // reports.
    board.shortedLinks = { link(row, at.column, at.pin), link(row, at.column, at.pin + 1) };
}

// A link at the top of each net's first connection left, and the connections
// left; the ground net of a big net once, with one connection less than its
// pads. A pin alone has nothing to route.
void BoardGenerator::listUnroutedLinks(const std::vector<NetRouting>& routing)
{
    // Without wires no two pins share a net, so no connection is missing.
    if (options.state == State::BoardFirst)
        return;
    for (int32_t net = 0; net < netCount(); ++net) {
        const NetPlace at = place(net, options.columns);
        const NetRouting& left = routing[static_cast<size_t>(net)];
        // The ground pin's nets are one net on this board and are entered once, after the loop.
        if (left.count == 0 || (options.state == State::BigNet && at.pin == GroundPin))
            continue;
        board.unroutedLinks.push_back(link(at.group * PinsPerComponent + left.first, at.column, at.pin));
        board.counts.unroutedConnections += left.count;
    }
    if (options.state == State::BigNet) {
        board.unroutedLinks.push_back(link(0, 0, GroundPin));
        // Each component has one ground pad, and joining n pads takes n - 1 connections.
        board.counts.unroutedConnections += board.counts.components - 1;
    }
    // One link was added per unrouted net, so the length of the list is the number of nets.
    board.counts.unroutedNets = static_cast<int64_t>(board.unroutedLinks.size());
}

int64_t BoardGenerator::netsFound() const
{
    switch (options.state) {
    case State::BoardFirst:
        return board.counts.links;
    case State::BigNet:
        // The ground pin's nets, one in four, become a single one: 40 nets give 40 - 10 + 1 = 31.
        return netCount() - netCount() / PinsPerComponent + 1;
    case State::Finished:
    case State::HalfRouted:
    case State::Unrouted:
        break;
    }
    return netCount();
}

void BoardGenerator::addSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t layer)
{
    auto track = std::make_unique<ZeRoutageCourbe>(doc);
    track->Couche_R = layer;
    track->Epaisseur = { width, width };
    setPoints(*track, { x1, x2 }, { y1, y2 });
    doc->Objet_Ajouter(std::move(track), false);
    ++board.counts.tracks;
}

void BoardGenerator::addEdgesAndLegend()
{
    const int32_t left = BoardLeft - EdgeMargin;
    const int32_t top = BoardTop - EdgeMargin;
    // Measured from the last pad itself, not from the next column: with 10 columns, 20000 + 137160
    // + 7620 + 10000 = 174780.
    const int32_t right = padX(options.columns - 1, PinsPerComponent - 1) + EdgeMargin;
    const int32_t bottom = padY(rows() - 1) + EdgeMargin;
    auto edge = std::make_unique<ZeRoutagePolygone>(left, top, right, bottom, doc);
    edge->Couche_R = LayerEdges;
    edge->Plein = false;
    edge->Epaisseur = 200;
    edge->CalcMinMax();
    doc->Objet_Ajouter(std::move(edge), false);
    ++board.counts.boardPolygons;
    for (const auto& [x, y] : { std::pair { left, top }, { right, top }, { left, bottom }, { right, bottom } }) {
        const int32_t inset = 4000;
        // Moves the centre 4000 inwards from either side: a corner on the right edge fails the
        // comparison and goes left, the others go right. The next line does the same for top and
        // bottom.
        const int32_t cx = x < right ? x + inset : x - inset;
        const int32_t cy = y < bottom ? y + inset : y - inset;
        auto hole = std::make_unique<ZeRoutageRond>(cx - 1600, cy - 1600, cx + 1600, cy + 1600, doc);
        hole->X = cx - 1600;
        hole->Y = cy - 1600;
        hole->Largeur = 3200;
        hole->Hauteur = 3200;
        hole->Plein = false;
        hole->Couche_R = LayerEdges;
        hole->CalcMinMax();
        doc->Objet_Ajouter(std::move(hole), false);
        ++board.counts.boardCircles;
    }
    auto logo = std::make_unique<ZeRoutagePolygone>(right - 9000, bottom - 6000, right - 6000, bottom - 3000, doc);
    logo->Couche_R = LayerLegendBottom;
    logo->Plein = true;
    logo->Epaisseur = 100;
    logo->CalcMinMax();
    doc->Objet_Ajouter(std::move(logo), false);
    ++board.counts.boardPolygons;
    const std::array<std::pair<int32_t, const char*>, 3> texts
        = { { { LayerLegendTop, "GENERATED BOARD" }, { LayerLegendBottom, "SOLDER SIDE" }, { LayerEdges, "REV A" } } };
    int32_t y = top + 2000;
    for (const auto& [layer, text] : texts) {
        // Set for each text, as legend() reads the layer from the document. The texts share their
        // left position and go down by 3000, whatever their layer.
        doc->RoutageCoucheDeTravail = layer;
        doc->Objet_Ajouter(legend(QString::fromLatin1(text), left + 30000, y, doc), false);
        ++board.counts.boardTexts;
        y += 3000;
    }
}

// Uses the same index as the order of addComponent, row by row. The pointer does not own the link;
// it lasts as long as the document keeps the component.
ZeLien* BoardGenerator::link(int32_t row, int32_t column, int32_t pin) const
{
    return links[static_cast<size_t>(row * options.columns + column)][static_cast<size_t>(pin)];
}
