/*
 * Owns the document picture and the temporary picture, each with the Graphics port that paints on
 * it. Making a layer replaces both and makes the port the view's current one; references returned
 * earlier for that layer then dangle.
 */
#include "document/CanvasLayers.h"

#include <algorithm>

CanvasLayers::CanvasLayers(bool schematic, int32_t width, int32_t height)
    : Width(width)
    , Height(height)
{
    View.Schema_Routage = schematic;
    View.Unite_Pas = ViewState::defaultGridStep(schematic);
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
    // At least 1 by 1, since an empty QImage cannot be painted on.
    picture = QImage(std::max(Width, 1), std::max(Height, 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    port = std::make_unique<Graphics>(&picture);
    View.ActualPicture = port.get();
    return *port;
}
