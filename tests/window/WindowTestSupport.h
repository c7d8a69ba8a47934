/*
 * Lets window tests run without real widgets: TestWindow ties a document with two pages to a
 * window model, whose calls to its view land in a RecordingWindowView. Tests drive the model
 * through the TestWindow operators and then read the recorded values. RecordingPaletteBridge does
 * the same for palette calls, and two helpers count pixels in a drawn picture.
 */
#pragma once

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "core/ClassPage.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "window/CurrentWindow.h"
#include "window/PaletteBridge.h"
#include "window/WindowView.h"
#include "window/Window_Document.h"

#include <QImage>
#include <QString>

#include <array>
#include <memory>

// Records what the window model asks of its widgets.
class RecordingWindowView : public WindowView {
public:
    void setFrame(int32_t left, int32_t top, int32_t width, int32_t height) override
    {
        frame = QRect(left, top, width, height);
    }
    void closeWindow() override { closed = true; }
    // Index 0 is the schematic and 1 the board, as in the other arrays here. The count is not
    // reset, so a test takes it before and after a step and compares.
    void repaintCanvas(View side) override { ++repaints[side == View::Schematic ? 0 : 1]; }
    void setZoomCaption(View side, const QString& caption) override
    {
        zoomCaption[side == View::Schematic ? 0 : 1] = caption;
    }
    void setGridCaption(View side, const QString& caption) override
    {
        gridCaption[side == View::Schematic ? 0 : 1] = caption;
    }
    void setCoordinates(View side, const QString& text) override
    {
        coordinates[side == View::Schematic ? 0 : 1] = text;
    }
    void moveGreenPoint(int32_t left, int32_t top) override { greenPoint = QPoint(left, top); }
    void setViewToggles(bool board, bool schematic) override { toggles = { board, schematic }; }

    int repaintsOf(View side) const { return repaints[side == View::Schematic ? 0 : 1]; }

    QRect frame;
    bool closed = false;
    std::array<int, 2> repaints {};
    std::array<QString, 2> zoomCaption;
    std::array<QString, 2> gridCaption;
    std::array<QString, 2> coordinates;
    QPoint greenPoint;
    std::pair<bool, bool> toggles;
};

// Records what the window asks of the palettes.
class RecordingPaletteBridge : public PaletteBridge {
public:
    RecordingPaletteBridge() { PaletteBridge::install(this); }
    // Leaves no bridge installed rather than the previous one, so two of these must not overlap in
    // one test.
    ~RecordingPaletteBridge() override { PaletteBridge::install(nullptr); }
    void Deboutonner() override { ++released; }
    void setToolPage(int32_t page) override { toolPage = page; }
    void setLayerPage(int32_t page) override { layerPage = page; }

    int released = 0;
    // -1 means that no page has been asked for yet.
    int32_t toolPage = -1;
    int32_t layerPage = -1;
};

inline ClassPage a4Page()
{
    // Landscape A4 in micrometres: 297 mm by 210 mm.
    return ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H"));
}

// A document on A4 pages with its window model, drawn into a recording view.
class TestWindow {
public:
    TestWindow()
    {
        // Both views need their page before the window model is built on the document.
        document.SetPage(a4Page(), View::Schematic);
        document.SetPage(a4Page(), View::Board);
        window = std::make_unique<Window_Document>(document, &view);
        document.MyWindow = window.get();
    }
    ~TestWindow()
    {
        // The window is destroyed while the document and the view it was given still exist. The
        // document's pointer is cleared right after, so that its own destruction doesn't meet a
        // window that is gone.
        window.reset();
        document.MyWindow = nullptr;
    }

    Window_Document& operator*() { return *window; }
    Window_Document* operator->() { return window.get(); }

    // Members are built in this order and destroyed in reverse, so the core state and the globals
    // guard enclose the document's whole life. Keep them first.
    CoreTestState core;
    GlobalsGuard globals;
    RecordingErrorDisplay errors;
    Class_Document document;
    RecordingWindowView view;
    std::unique_ptr<Window_Document> window;
};

// Pixels of a picture of exactly this colour.
inline int countColour(const QImage& picture, const QColor& colour)
{
    int count = 0;
    // Alpha is masked out on both sides, so a transparent pixel with the same red, green and blue
    // counts too.
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

// Pixels that are not fully transparent.
inline int countPainted(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) != 0 ? 1 : 0;
    }
    return count;
}
