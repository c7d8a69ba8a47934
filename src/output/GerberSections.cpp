#include "output/GerberSections.h"

#include "board/ApertureTable.h"
#include "board/SizedGlyphs.h"
#include "objects/GerberLayerLists.h"
#include "objects/ZeSuperObjet.h"
#include "platform/EventLoop.h"
#include "platform/ParallelWork.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// Room kept ahead of an object's statements: most objects write far less.
constexpr qsizetype OctetsDAvance = 4096;

// Room ahead is made by reserves, which can grow the buffer where it lies,
// where an append that runs out copies it. Twice as much each time: a
// thread's draft grows a few times in a run, then serves every part.
void prepare(QByteArray& text, qsizetype room)
{
    if (text.capacity() - text.size() < room)
        text.reserve(std::max(2 * text.capacity(), text.size() + room));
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
    // Sorts and writes one slice with the draft of the thread; on another
    // thread than the main one, it stops at a text to lay out: False.
    bool writeSlice(size_t slice, size_t thread, bool mainThread);
    // continued: the part goes on from the slice before. The part is
    // written in the draft, then copied into a buffer of its size.
    void writePart(Part& part, QByteArray& draft, const std::vector<ZeSuperObjet*>& listed, int32_t layer,
        bool continued, bool yielding);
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
    // Each thread's buffer for the part it writes: grown to the largest,
    // where each part's buffer would grow from a guess and be copied.
    std::vector<QByteArray> drafts;
};

void Writing::write(size_t threads)
{
    drafts.resize(threads);
    if (threads <= 1) {
        for (size_t slice = 0; slice < slices; ++slice)
            writeSlice(slice, 0, true);
    } else {
        writeOnThreads(threads);
    }
    drafts.clear();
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
    ParallelWork::forEach(threads, slices,
        [&](size_t slice, size_t thread) { written[slice] = writeSlice(slice, thread, false) ? 1 : 0; });
    for (size_t slice = 0; slice < slices; ++slice)
        if (written[slice] == 0)
            writeSlice(slice, 0, true);
}

bool Writing::writeSlice(size_t slice, size_t thread, bool mainThread)
{
    const size_t first = slice * GerberSections::objectsPerSlice;
    const GerberLayerLists lists(
        objects, first, std::min(objects.size(), first + GerberSections::objectsPerSlice), layers, mainThread);
    if (!lists.complete())
        return false;
    for (size_t section = 0; section < sections.size(); ++section) {
        const int32_t layer = sections[section].layer;
        writePart(part(slice, section), drafts[thread], lists.Objets(layer), layer, slice > 0, mainThread);
    }
    return true;
}

void Writing::writePart(Part& part, QByteArray& draft, const std::vector<ZeSuperObjet*>& listed, int32_t layer,
    bool continued, bool yielding)
{
    part.table
        = std::make_unique<ApertureTable>(continued ? ApertureTable::Role::Continuation : ApertureTable::Role::Part);
    draft.clear();
    const ApertureTable::InService inService(*part.table);
    for (size_t i = 0; i < listed.size(); ++i) {
        prepare(draft, OctetsDAvance);
        listed[i]->Exporter_Gerber(draft, layer);
        if (yielding && i % EventLoop::ObjectsBetweenYields == 0)
            EventLoop::yield();
    }
    part.text = QByteArray(draft.constData(), draft.size());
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

// In the part's own buffer: each number takes no more than the room left
// for it, so the text only moves towards its start.
void Writing::resolve(Part& part)
{
    char* text = part.text.data();
    qsizetype to = 0;
    qsizetype from = 0;
    const auto keep = [&](qsizetype end) {
        std::memmove(text + to, text + from, static_cast<size_t>(end - from));
        to += end - from;
    };
    for (const ApertureTable::NumberPlace& place : part.table->numberPlaces()) {
        const int32_t number = part.numbers[static_cast<size_t>(place.aperture)];
        if (place.first && number == part.before) {
            // One pass selected it already: "G54D" and "*" go too.
            keep(place.place - 4);
            from = place.place + ApertureTable::NumberRoom + 1;
            continue;
        }
        keep(place.place);
        char* end = text + place.place + ApertureTable::NumberRoom;
        to = std::to_chars(text + to, end, static_cast<int64_t>(number) + 10).ptr - text;
        from = place.place + ApertureTable::NumberRoom;
    }
    keep(part.text.size());
    part.text.truncate(to);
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
