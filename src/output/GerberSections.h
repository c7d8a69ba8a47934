#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class ApertureTable;
class ZeSuperObjet;

// The sections of a Gerber run: the hole pass and each exported layer's.
// The document's objects are taken in slices, in order; each slice is
// sorted onto the layers and written into a part of every section, with an
// aperture table of its own per part, while its objects are still in the
// cache. A big board writes its slices on threads, which wait on the memory
// at once. The run's table then takes the parts' apertures section after
// section, slice after slice, so that every number and every selection is
// the one a single pass over each section's objects in turn gives, and the
// bytes are the same.
class GerberSections {
public:
    // From this many objects in the document, the slices are written on
    // threads; the event loop is not run meanwhile.
    static inline size_t threadedFrom = 16384;
    // The document's objects a slice holds.
    static inline size_t objectsPerSlice = 1024;

    struct Section {
        Section(int32_t layer, QByteArray start)
            : layer(layer)
            , start(std::move(start))
        {
        }

        int32_t layer; // GerberWriting::PasseTrous for the hole pass
        QByteArray start;
        std::vector<QByteArray> parts; // one a slice, in order, after the start
        // Apertures of the run's table once this section's are taken.
        size_t apertures = 0;

        // The start and the parts, in order.
        void appendTo(std::vector<QByteArrayView>& pieces) const;
    };

    // Writes every section of the objects, the numbers those of the run's
    // table, which takes their apertures.
    static void write(std::vector<Section>& sections, const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
        int32_t layers, ApertureTable& run);
};
