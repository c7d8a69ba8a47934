#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <atomic>
#include <cstdint>

// A page picture packed losslessly, as a PDF file stores it: rows of palette
// indices of 1, 2, 4 or 8 bits (each row starting on a byte), or of 8-bit
// red, green and blue when it holds more than 256 colours; deflated (zlib).
// A print's pages hold a few colours on much white, so this is a small part
// of the picture's size, and quick to make on the thread that drew it.
struct PackedPicture {
    int width = 0;
    int height = 0;
    int bits = 0; // of an index, or of each of red, green and blue
    QList<QRgb> palette; // in index order; empty for red, green and blue
    QByteArray deflated;
    // Tells pictures apart for as long as the program runs: one drawn on
    // several pages is stored once.
    uint64_t id = 0;

    bool isNull() const { return width == 0; }
    // Black ink: 1 bit a pixel, 0 black and 1 white.
    bool isInk() const;

    // A 16-bit or a 1-bit picture (other formats are taken in 32 bits).
    // Null when the picture is, or once stop is set.
    static PackedPicture pack(const QImage& picture, const std::atomic<bool>* stop = nullptr);
};
