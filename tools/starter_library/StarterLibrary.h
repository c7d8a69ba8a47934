#pragma once

#include <QString>

#include <memory>
#include <vector>

class Class_Document;

// The starter component library shipped in the folder "Lib" of the language
// folder, built from the program's own objects. Each component is a document
// holding one group: the schematic symbol on sheet 0 (drawn body, pin lines),
// the board footprint (drilled pads, or copper lands on the top copper layer
// for surface-mount parts, and a legend outline), one link per pin from the
// outer end of its pin line to the centre of its pad, and the fields "Ref"
// (a template numbered by "#?") and "Value", shown by texts of both views.
// The schematic page's origin is the free end of a pin and the board page's
// the centre of pad 1, so that a placed part keeps its pins on the grid.
// The same call gives the same documents, byte for byte.
class StarterLibrary {
public:
    struct Component {
        QString category; // the sub-folder of the library
        QString fileName; // with its ".OND" extension
        std::unique_ptr<Class_Document> document;
    };

    static std::vector<Component> build();
};
