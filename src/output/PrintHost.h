#pragma once

#include <QSize>
#include <memory>

class Class_Document;
class PageGraphics;
class PrintRun;

// The platform side of a print run: the page setup and the printer dialog.
class PrintHost {
public:
    // What the printer dialog gave: the first page of a new job, or none,
    // either because the user cancelled or because the printer refused.
    struct Travail {
        std::unique_ptr<PageGraphics> page;
        bool cancelled = false;
    };

    virtual ~PrintHost() = default;
    // The page-setup dialog, proposing the paper that holds the frame given
    // (w x h µm), lying as it does; on confirmation it stores the setup
    // string and the printable size in the document.
    virtual void MiseEnPage(Class_Document& document, QSize pageFrame) = 0;
    // The printer dialog loaded with the document's setup string, or with
    // the paper for the frame when the string is empty; printing to a file
    // proposes the document's name. Releasing the page ends the job.
    virtual Travail OuvrirTravail(const Class_Document& document, QSize pageFrame) = 0;
    // The printable area, in page units, of the paper that printer dialog
    // proposes first.
    virtual QSize printableArea(const Class_Document& document, QSize pageFrame) = 0;
    // Runs the drawing of the pages to its end and waits for it, the user's
    // edits kept out meanwhile: here in place, on a thread per CPU; a window
    // shows its progress and may cancel it. False when it was cancelled.
    virtual bool Executer(PrintRun& run);
};
