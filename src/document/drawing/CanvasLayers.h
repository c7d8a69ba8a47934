#pragma once

#include "objects/Graphics.h"
#include "objects/ViewState.h"

#include <QImage>

#include <cstdint>
#include <memory>

// The offscreen pictures of one view: the background (page frame, origin
// lines, grid), which the window's canvas draws, and the two layers the
// document draws into: the document layer (the unselected objects and the
// ratsnest) and the temporary layer (the selection). The window's canvas
// owns one, keeps its view state and size up to date and composites the
// layers in that order.
class CanvasLayers {
public:
    CanvasLayers(::View side, int32_t width, int32_t height);
    ~CanvasLayers();
    CanvasLayers(const CanvasLayers&) = delete;
    CanvasLayers& operator=(const CanvasLayers&) = delete;

    // Replace one layer by a new transparent picture of the canvas size and
    // make it the picture the objects draw into.
    Graphics& newDocLayer();
    Graphics& newTempLayer();

    ViewState View;
    int32_t Width = 0;
    int32_t Height = 0;
    QImage Graph_fond; // opaque, 16 bits; null until first drawn
    QImage Graph_Doc;
    QImage Graph_Temp;

private:
    Graphics& newLayer(QImage& picture, std::unique_ptr<Graphics>& port);

    std::unique_ptr<Graphics> docPort;
    std::unique_ptr<Graphics> tempPort;
};
