#pragma once

#include "core/View.h"

#include <QStringList>

#include <cstdint>

class ClassPage;
class Class_Document;

// The page-size tab of the document preferences window, without widgets:
// the catalogue's names in both lists and the choice of a page frame.
class PageSizes {
public:
    struct Liste {
        QStringList nameList; // the catalogue's entries, in catalogue order
        int32_t chosenSize = -1; // the last entry named like the page, ignoring case; -1 for none
    };

    // The list of one view, preselecting the document's page of that view.
    static Liste GenererListePages(const ClassPage& page);
    // Gives the document its own copy of catalogue entry row as the page of
    // the schematic view or the board view, takes the undo
    // snapshot, which gives the page back, marks the document modified and
    // fits that view to the page.
    // A row outside the catalogue does nothing and gives False.
    static bool Taille_Change(Class_Document& document, int32_t row, View side);
    // Hands the catalogue file to the application the system opens it with.
    static void OpenSize();
    // Rereads the catalogue; a missing file leaves it as it is.
    static void LoadSize();
};
