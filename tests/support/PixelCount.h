#pragma once

#include <QColor>
#include <QImage>

// The number of pixels of the image in exactly that colour.
inline int pixelCount(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}
