#include "document/drawing/BandedDrawing.h"

#include "board/ZeRoutageNewTexte.h"
#include "core/UnitConversions.h"
#include "document/drawing/CanvasLayers.h"
#include "document/drawing/DrawingIndex.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "platform/EventLoop.h"
#include "platform/ParallelWork.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr size_t Crowd = 16384; // objects in view from which bands pay
constexpr int32_t MaxThreads = 4; // more wait on the same memory
// The work is taken in turns, in small parts, so that a thread the system
// holds back leaves its share to the others.
constexpr int32_t BandsPerThread = 2;
constexpr size_t ObjectsPerPart = 8192;
// How far past its box an object's drawing reaches, besides what the object
// tells: a pen hangs right and down from its point, a link's or a
// handle's mark spreads 4 pixels round its point.
constexpr int32_t OverhangPixels = 8;

// The rows an object can draw on, its reach past its box included.
struct RowReach {
    int32_t top, bottom;
};

// Drawing waits on the memory: the objects a few places ahead in the list
// are asked for, and, once they have come, what they point to.
void readAhead(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const std::vector<uint32_t>& list, size_t k)
{
    const auto place = [&](size_t ahead) { return k + ahead < list.size() ? list[k + ahead] : objects.size(); };
    PrefetchAhead::entryAndContent(objects, place(PrefetchAhead::Distance), place(PrefetchAhead::Distance / 2));
}

// The loop goes by index: events run while yielding may change the list.
void drawList(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const std::vector<uint32_t>& list,
    const ViewState& view, bool yieldToEvents)
{
    for (size_t k = 0; k < list.size(); ++k) {
        readAhead(objects, list, k);
        const uint32_t i = list[k];
        if (i < objects.size() && !objects[i]->IsSelected)
            objects[i]->Tracer(view, View::Board);
        if (yieldToEvents && k % EventLoop::ObjectsBetweenYields == 0)
            EventLoop::yield();
    }
}

// The reach of the visible objects [from, to).
void measure(const std::vector<uint32_t>& visible, const DrawingIndex& index, const ViewState& view,
    std::vector<RowReach>& reaches, size_t from, size_t to)
{
    // The objects' own conversion, whatever the zoom.
    const int32_t zoom = view.Zoom;
    for (size_t k = from; k < to; ++k) {
        const BoxGrid::Zone zone = index.boxOf(visible[k]);
        const int64_t overhang = index.overhangOf(visible[k]);
        const int32_t top
            = MethodesGlobales::ConvertUnitToPix(SafeMath::saturate(zone.yMin - overhang), zoom, view.ScrollY);
        const int32_t bottom
            = MethodesGlobales::ConvertUnitToPix(SafeMath::saturate(zone.yMax + overhang), zoom, view.ScrollY);
        reaches[k] = { SafeMath::saturate(int64_t { std::min(top, bottom) } - OverhangPixels),
            SafeMath::saturate(int64_t { std::max(top, bottom) } + OverhangPixels) };
    }
}

// The visible objects that can reach the rows [from, to), in order, drawn
// through a port that writes those rows only.
void drawBand(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const std::vector<uint32_t>& visible,
    const std::vector<RowReach>& reaches, CanvasLayers& canvas, uchar* pixels, int32_t from, int32_t to)
{
    std::vector<uint32_t> list;
    for (size_t k = 0; k < visible.size(); ++k) {
        if (reaches[k].top < to && reaches[k].bottom >= from)
            list.push_back(visible[k]);
    }
    Graphics port(canvas.Graph_Doc, pixels, from, to);
    ViewState view = canvas.View;
    view.ActualPicture = &port;
    view.inBands = true;
    drawList(objects, list, view, false);
}

} // namespace

int32_t BandedDrawing::threadCount(const CanvasLayers& canvas, size_t visibleCount)
{
    if (visibleCount < Crowd || canvas.View.ActualPicture == nullptr)
        return 1;
    const auto cores = static_cast<int32_t>(ParallelWork::threads());
    return std::clamp(std::min(cores, canvas.Graph_Doc.height()), 1, MaxThreads);
}

void BandedDrawing::draw(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
    const std::vector<uint32_t>& visible, const DrawingIndex& index, CanvasLayers& canvas, int32_t threads)
{
    const int32_t height = canvas.Graph_Doc.height();
    threads = std::min(threads, height);
    if (threads <= 1 || canvas.View.ActualPicture == nullptr) {
        drawList(objects, visible, canvas.View, true);
        return;
    }
    // Bands drawn at once must not lay a text out: those they will show
    // without strokes are laid out first.
    if (ZeRoutageNewTexte::mayLayOutWhenDrawn(canvas.View)) {
        for (const uint32_t k : visible)
            ZeRoutageNewTexte::forEachTextIn(
                *objects[k], [&canvas](ZeRoutageNewTexte& text) { text.layOutToDraw(canvas.View); });
    }
    // What the painter holds goes into the pixels before the bands write them.
    canvas.View.ActualPicture->end();
    uchar* pixels = canvas.Graph_Doc.bits();
    const int32_t bands = std::min(threads * BandsPerThread, height);
    std::vector<RowReach> reaches(visible.size());
    const size_t parts = (visible.size() + ObjectsPerPart - 1) / ObjectsPerPart;
    std::atomic<size_t> nextPart = 0;
    std::atomic<size_t> partsDone = 0;
    std::atomic<int32_t> nextBand = 0;
    const auto work = [&] {
        for (size_t m = nextPart++; m < parts; m = nextPart++) {
            measure(visible, index, canvas.View, reaches, m * ObjectsPerPart,
                std::min(visible.size(), (m + 1) * ObjectsPerPart));
            if (++partsDone == parts)
                partsDone.notify_all();
        }
        // Each part being measured is on a thread that runs: the wait ends.
        for (size_t done = partsDone; done < parts; done = partsDone)
            partsDone.wait(done);
        for (int32_t b = nextBand++; b < bands; b = nextBand++) {
            drawBand(objects, visible, reaches, canvas, pixels, int32_t(int64_t { height } * b / bands),
                int32_t(int64_t { height } * (b + 1) / bands));
        }
    };
    ParallelWork::forEach(static_cast<size_t>(threads), static_cast<size_t>(threads), [&](size_t, size_t) { work(); });
}
