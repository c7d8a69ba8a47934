#include "output/GerberSections.h"

#include "board/ApertureTable.h"
#include "board/SizedGlyphs.h"
#include "objects/GerberLayerLists.h"
#include "objects/ZeSuperObjet.h"
#include "platform/EventLoop.h"
#include "platform/ParallelWork.h"

#include <algorithm>

namespace {

// Bytes a board object takes in a section, about: enough that a part
// seldom grows its buffer more than once.
constexpr qsizetype OctetsParObjet = 64;
// Room kept ahead of an object's statements: most objects write far less.
constexpr qsizetype OctetsDAvance = 4096;

// Room ahead is made by reserves, which can grow the buffer where it lies,
// where an append that runs out copies it. Half as much again each time, so
// that a part's buffer does not hold twice its size.
void prepare(QByteArray& text, qsizetype room)
{
    if (text.capacity() - text.size() < room)
        text.reserve(std::max(text.capacity() + text.capacity() / 2, text.size() + room));
}

// A part of a section: the statements of one slice's objects on it.
struct Part {
    QByteArray text;
    std::unique_ptr<ApertureTable> table;
    std::vector<int32_t> numbers; // in the run's table, of the part's apertures
    int32_t before = ApertureTable::AucuneOuverture; // selected when the part starts, in the run's table
};

// The run's writing: every slice's parts, written on this thread or on
// others, then numbered in order.
class Writing {
public:
    Writing(std::vector<GerberSections::Section>& sections, const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
        int32_t layers, ApertureTable& run)
        : sections(sections)
        , objects(objects)
        , layers(layers)
        , runTable(run)
        , slices((objects.size() + GerberSections::objectsPerSlice - 1) / GerberSections::objectsPerSlice)
        , parts(slices * sections.size())
    {
    }

    void write(size_t threads);

private:
    Part& part(size_t slice, size_t section) { return parts[slice * sections.size() + section]; }
    // Every slice on the threads; the main thread then writes those that
    // hold a text to lay out.
    void writeOnThreads(size_t threads);
    // Sorts and writes one slice; on another thread than the main one, it
    // stops at a text to lay out: False.
    bool writeSlice(size_t slice, bool mainThread);
    // continued: the part goes on from the slice before.
    void writePart(Part& part, const std::vector<ZeSuperObjet*>& listed, int32_t layer, bool continued, bool yielding);
    // The words missing from the language file, each once, in order.
    void reportMissingWords();
    void number();
    static void resolve(Part& part);

    std::vector<GerberSections::Section>& sections;
    const std::vector<std::unique_ptr<ZeSuperObjet>>& objects;
    int32_t layers;
    ApertureTable& runTable;
    size_t slices;
    std::vector<Part> parts;
};

void Writing::write(size_t threads)
{
    if (threads <= 1) {
        for (size_t slice = 0; slice < slices; ++slice)
            writeSlice(slice, true);
    } else {
        writeOnThreads(threads);
    }
    reportMissingWords();
    number();
    ParallelWork::forEach(threads, parts.size(), [&](size_t i, size_t) { resolve(parts[i]); });
    for (size_t section = 0; section < sections.size(); ++section) {
        sections[section].parts.clear();
        for (size_t slice = 0; slice < slices; ++slice)
            sections[section].parts.push_back(std::move(part(slice, section).text));
    }
}

void Writing::writeOnThreads(size_t threads)
{
    std::vector<char> written(slices, 0);
    ParallelWork::forEach(
        threads, slices, [&](size_t slice, size_t) { written[slice] = writeSlice(slice, false) ? 1 : 0; });
    for (size_t slice = 0; slice < slices; ++slice)
        if (written[slice] == 0)
            writeSlice(slice, true);
}

bool Writing::writeSlice(size_t slice, bool mainThread)
{
    const size_t first = slice * GerberSections::objectsPerSlice;
    const GerberLayerLists lists(
        objects, first, std::min(objects.size(), first + GerberSections::objectsPerSlice), layers, mainThread);
    if (!lists.complete())
        return false;
    for (size_t section = 0; section < sections.size(); ++section) {
        const int32_t layer = sections[section].layer;
        writePart(part(slice, section), lists.Objets(layer), layer, slice > 0, mainThread);
    }
    return true;
}

void Writing::writePart(
    Part& part, const std::vector<ZeSuperObjet*>& listed, int32_t layer, bool continued, bool yielding)
{
    part.table
        = std::make_unique<ApertureTable>(continued ? ApertureTable::Role::Continuation : ApertureTable::Role::Part);
    part.text.clear();
    const ApertureTable::InService inService(*part.table);
    prepare(part.text, static_cast<qsizetype>(listed.size()) * OctetsParObjet);
    for (size_t i = 0; i < listed.size(); ++i) {
        prepare(part.text, OctetsDAvance);
        listed[i]->Exporter_Gerber(part.text, layer);
        if (yielding && i % EventLoop::ObjectsBetweenYields == 0)
            EventLoop::yield();
    }
}

// The run's table reports them as it looks them up, in the order of one
// pass over each section in turn.
void Writing::reportMissingWords()
{
    for (size_t section = 0; section < sections.size(); ++section)
        for (size_t slice = 0; slice < slices; ++slice)
            for (const auto& [word, chapter] : part(slice, section).table->missingWords())
                runTable.Mot(word, chapter);
}

// Section after section, slice after slice, as one pass would meet them.
void Writing::number()
{
    for (size_t section = 0; section < sections.size(); ++section) {
        int32_t selected = ApertureTable::AucuneOuverture;
        for (size_t slice = 0; slice < slices; ++slice) {
            Part& written = part(slice, section);
            written.numbers = runTable.takeApertures(*written.table);
            written.before = selected;
            const int32_t last = written.table->DerniereOuverture;
            if (last == ApertureTable::AucuneOuverture)
                selected = last;
            else if (last != ApertureTable::UnknownAperture)
                selected = written.numbers[static_cast<size_t>(last)];
        }
        sections[section].apertures = runTable.Liste_Ouverture.size();
    }
}

void Writing::resolve(Part& part)
{
    const std::vector<ApertureTable::NumberPlace>& places = part.table->numberPlaces();
    QByteArray text;
    text.reserve(part.text.size() + static_cast<qsizetype>(places.size()) * 8);
    qsizetype from = 0;
    for (const ApertureTable::NumberPlace& place : places) {
        const int32_t number = part.numbers[static_cast<size_t>(place.aperture)];
        if (place.first && number == part.before) {
            // One pass selected it already: "G54D" and "*" go too.
            text.append(part.text.constData() + from, place.place - 4 - from);
            from = place.place + 1;
            continue;
        }
        text.append(part.text.constData() + from, place.place - from);
        text += QByteArray::number(static_cast<qint64>(number) + 10);
        from = place.place;
    }
    text.append(part.text.constData() + from, part.text.size() - from);
    part.text = std::move(text);
    part.table.reset();
}

} // namespace

void GerberSections::Section::appendTo(std::vector<QByteArrayView>& pieces) const
{
    pieces.emplace_back(start);
    pieces.insert(pieces.end(), parts.begin(), parts.end());
}

void GerberSections::write(std::vector<Section>& sections, const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
    int32_t layers, ApertureTable& run)
{
    const size_t slices = (objects.size() + objectsPerSlice - 1) / objectsPerSlice;
    const size_t threads = objects.size() < threadedFrom ? 1 : std::min(ParallelWork::threads(), slices);
    // Texts write their strokes from the glyphs kept, read on the threads.
    const SizedGlyphs::Hold glyphs;
    Writing(sections, objects, layers, run).write(threads);
}
