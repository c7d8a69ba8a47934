#pragma once

#include "ports/Port.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class Class_Document;
class Couche;
class DocumentChange;

// The sheets-and-layers palette, the nets palette and the documents palette,
// as the document sees them. The palettes of the widget layers install one; the document refreshes
// each only while the setting that says it is open is on.
class DocumentPalettes : public Port<DocumentPalettes> {
public:
    virtual ~DocumentPalettes() = default;

    // Refills the sheets-and-layers palette from a document's lists.
    virtual void RefaireListe(
        const QStringList& sheets, int32_t currentSheet, const std::vector<Couche>& layers, int32_t workingLayer)
        = 0;
    // Refills the nets palette from the nets of the current document.
    virtual void GenererLIste() = 0;
    // An edit of a document is made: the palettes showing it refresh what
    // the change touches.
    virtual void documentChanged(Class_Document&, const DocumentChange&) { }
    // The current document was brought in front: the palettes that show
    // which one it is follow.
    virtual void documentActivated() { }
    // Another document is current, or none: the palettes that show a
    // document's lists show its, and nothing of one that has gone.
    virtual void currentDocumentChanged() { }

    // The document the palettes show and act on: the current one, nullptr
    // while none is. Told whenever the current document changes, so that a
    // palette built later finds it too; the palettes open follow it.
    static Class_Document* document() { return shown; }
    static void showDocument(Class_Document* document);

    // The nets palette, while it is open, shows the current document's nets
    // again: at once, or once the user action that runs ends (UserAction),
    // however many nets the action changed.
    static void refreshNets();

private:
    static inline Class_Document* shown = nullptr;
};
