#pragma once

#include "output/PrintedPage.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

class Class_Document;
class PageGraphics;

// The sheets and layers of a print job, each drawn on a picture of its own,
// on threads, and put on paper in their
// order as soon as those before them are. Drawing only reads the document:
// whoever runs this keeps the user's edits out until it returns.
class PrintRun {
public:
    struct Page {
        bool sheet = true; // else a board layer
        int32_t index = 0;
        // A sheet or layer whose frame cannot be printed keeps its page, empty.
        bool drawn = true;
    };

    PrintRun(Class_Document& document, std::vector<Page> pages, PageGraphics& page);

    // Draws and places every page on that many threads in all, this one
    // among them; from any thread. Returns when all are on paper or, once
    // cancelled, when the pictures begun are given up.
    void run(size_t threads);
    // From any thread: what is not on paper yet stays off it.
    void cancel() { stop = true; }
    bool cancelled() const { return stop; }
    int32_t pageCount() const { return static_cast<int32_t>(pages.size()); }
    // The pages on paper so far; from any thread.
    int32_t pagesDone() const { return done; }

    // After the run, in page order: the sheets and layers whose picture
    // could not be made, and the layers of which ink fell outside the
    // printable area.
    const std::vector<Page>& withoutPicture() const { return failures; }
    const std::vector<int32_t>& layersCut() const { return cut; }

private:
    PrintedPage draw(const Page& order) const;
    // Holds a page drawn until those before it are on paper, then places
    // every page ready in order.
    void deliver(size_t index, PrintedPage printed);

    Class_Document& document;
    const std::vector<Page> pages;
    PageGraphics& page;
    std::atomic<bool> stop = false;
    std::atomic<int32_t> done = 0;
    std::mutex placing;
    std::vector<std::optional<PrintedPage>> waiting;
    size_t next = 0; // the first page not on paper
    std::vector<Page> failures;
    std::vector<int32_t> cut;
};
