#pragma once

#include <cstdint>

class Class_Document;

// Brings a document read from a format-3.0 file to the current scale: its
// schematic was stored in units of 500 micrometres.
class ConversionFormat3 {
public:
    static constexpr int32_t Factor = 500;

    // Scales the schematic objects and page by Factor about (0, 0) and
    // appends "_V4" to the name; the board is left as it is.
    static void convert(Class_Document& document);
};
