#pragma once

#include "ports/Port.h"

#include <QString>
#include <cstdint>

// What the objects fill in the sizes palette (the pipette). The palette
// installs itself here; its own text handlers then take the values over as
// the current sizes. Until one is installed nothing is filled.
class SizesPalette : public Port<SizesPalette> {
public:
    virtual ~SizesPalette() = default;
    // Shows page of the page panel named panel ("PageEp": 0 pads, 1 tracks).
    virtual void setPage(const QString& panel, int32_t page) = 0;
    // Sets the text of element index of the field array named field.
    virtual void setFieldText(const QString& field, int32_t index, const QString& text) = 0;
};
