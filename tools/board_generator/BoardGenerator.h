#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class Class_Document;
class ZeEnsemble;
class ZeLien;
class ZeSuperObjet;

// Builds a design of the size users work on, from the program's own objects,
// for the benchmarks and the tests: components (groups of pads, links,
// symbol, fields and legend), the schematic wires and junctions of their
// nets, the tracks routing most nets, and legend and edge shapes. The same
// options give the same document, byte for byte.
//
// Layout: components stand in a grid of rows and columns, each with four
// pins in a row. A net joins the same pin of the components of one column in
// four consecutive rows, so its wires and tracks stay in their own lane and
// no two nets meet by accident; one track joins two nets on purpose.
//
// A state gives the board as a designer has it on the way; every track of a
// state is a track of the finished board.
class BoardGenerator {
public:
    enum class State {
        // Every net routed but one connection of one net in twenty.
        Finished,
        // The track of every other connection, net by net and row by row, left out.
        HalfRouted,
        // No copper tracks: each net's four pads are four copper groups.
        Unrouted,
        // No schematic wires nor junctions, so each pin is its own net; the
        // finished board's tracks then join pads of different nets.
        BoardFirst,
        // Pin 3 of every component on one ground net, which has no tracks.
        BigNet,
    };

    struct Options {
        uint32_t seed = 1;
        int32_t columns = 25; // components in a row
        int32_t rowGroups = 5; // groups of four rows: 25 x 20 components make 2,000 pads and 500 nets
        State state = State::Finished;
    };

    // What was built; the schematic shapes are the symbol bodies and pin lines.
    struct Counts {
        int64_t components = 0;
        int64_t pads = 0;
        int64_t links = 0;
        int64_t tracks = 0;
        int64_t boardTexts = 0;
        int64_t boardPolygons = 0;
        int64_t boardCircles = 0;
        int64_t wires = 0;
        int64_t junctions = 0;
        int64_t schematicTexts = 0;
        int64_t schematicShapes = 0;
        // The nets a check finds: one a pin in BoardFirst; in BigNet, one
        // ground net in place of the nets of pin 3.
        int64_t nets = 0;
        int64_t unroutedNets = 0;
        // The connections left to route, which the ratsnest draws: 0 in
        // BoardFirst, where no net has two pins.
        int64_t unroutedConnections = 0;
    };

    struct Board {
        std::unique_ptr<Class_Document> document;
        Counts counts;
        // The links of the two pads the stray track joins: one of each net it
        // shorts. Empty in Unrouted; in BigNet neither is a ground pad.
        std::vector<ZeLien*> shortedLinks;
        // One link of each net left with a connection unrouted: every net in
        // HalfRouted and Unrouted, none in BoardFirst; in BigNet the ground
        // net's comes last.
        std::vector<ZeLien*> unroutedLinks;
    };

    BoardGenerator();
    explicit BoardGenerator(const Options& options);

    // A new document, not yet checked for nets; the same at every call.
    Board build();

    // Every object of the document, group members at every depth included.
    static int64_t countObjects(const Class_Document& document);

private:
    struct Connection {
        int32_t net;
        int32_t row; // the connection runs from this row to the next one
    };

    // A net's connections left to route, and the first of them (0 to 2).
    struct NetRouting {
        int32_t first = -1;
        int32_t count = 0;
        void leave(int32_t connection)
        {
            first = first < 0 ? connection : std::min(first, connection);
            ++count;
        }
    };

    int32_t between(int32_t low, int32_t high);
    template <class T> void shuffle(std::vector<T>& items);
    int32_t rows() const { return options.rowGroups * 4; }
    int32_t netCount() const { return options.columns * options.rowGroups * 4; }

    void chooseUnroutedNets();
    void addComponent(int32_t row, int32_t column);
    void addBoardMembers(ZeEnsemble& group, int32_t row, int32_t column);
    void addSymbolMembers(ZeEnsemble& group, int32_t row, int32_t column);
    void addNetWires(int32_t net);
    void addGroundWires();
    void addWire(std::vector<int32_t> xs, std::vector<int32_t> ys);
    void addJunction(int32_t x, int32_t y);
    void addTracks();
    bool routed(size_t index, const Connection& connection) const;
    void addTrack(const Connection& connection, bool sixSegments, bool kept);
    void addShort();
    void listUnroutedLinks(const std::vector<NetRouting>& routing);
    int64_t netsFound() const;
    void addSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t layer);
    void addEdgesAndLegend();
    ZeLien* link(int32_t row, int32_t column, int32_t pin) const;

    Options options;
    std::mt19937 random;
    Board board;
    Class_Document* doc = nullptr;
    std::vector<int32_t> missingConnection; // per net: the unrouted connection, or -1
    std::vector<std::vector<ZeLien*>> links; // per component, the links of its four pins
};
