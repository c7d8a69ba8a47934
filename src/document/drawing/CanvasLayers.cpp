#include "document/drawing/CanvasLayers.h"

#include "core/View.h"

#include <algorithm>

CanvasLayers::CanvasLayers(::View side, int32_t width, int32_t height)
    : Width(width)
    , Height(height)
{
    View.side = side;
    View.Unite_Pas = ViewState::defaultGridStep(side);
}

CanvasLayers::~CanvasLayers() = default;

Graphics& CanvasLayers::newDocLayer()
{
    return newLayer(Graph_Doc, docPort);
}

Graphics& CanvasLayers::newTempLayer()
{
    return newLayer(Graph_Temp, tempPort);
}

Graphics& CanvasLayers::newLayer(QImage& picture, std::unique_ptr<Graphics>& port)
{
    // The port paints on the old picture until it goes.
    port.reset();
    // A picture of the right size is cleared rather than made anew: a new
    // one of a whole screen costs more in fresh memory than in drawing.
    const QSize size(std::max(Width, 1), std::max(Height, 1));
    if (picture.size() != size || picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    port = std::make_unique<Graphics>(&picture);
    View.ActualPicture = port.get();
    return *port;
}
