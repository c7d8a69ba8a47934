#pragma once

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
class BoardGenerator {
public:
    struct Options {
        uint32_t seed = 1;
        int32_t columns = 25; // components in a row
        int32_t rowGroups = 5; // groups of four rows: 25 x 20 components make 2,000 pads and 500 nets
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
        int64_t nets = 0;
        int64_t unroutedNets = 0;
    };

    struct Board {
        std::unique_ptr<Class_Document> document;
        Counts counts;
        // The links of the two pads the stray track joins: one of each net it shorts.
        std::vector<ZeLien*> shortedLinks;
        // One link of each net left with a connection unrouted.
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

    int32_t between(int32_t low, int32_t high);
    template <class T> void shuffle(std::vector<T>& items);
    int32_t rows() const { return options.rowGroups * 4; }
    int32_t netCount() const { return options.columns * options.rowGroups * 4; }

    void chooseUnroutedNets();
    void addComponent(int32_t row, int32_t column);
    void addBoardMembers(ZeEnsemble& group, int32_t row, int32_t column);
    void addSymbolMembers(ZeEnsemble& group, int32_t row, int32_t column);
    void addNetWires(int32_t net);
    void addTracks();
    void addTrack(const Connection& connection, bool sixSegments);
    void addShort();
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
