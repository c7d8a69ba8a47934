#pragma once

#include <QString>
#include <memory>

class Class_Document;
class PageGraphics;

// The platform side of a print run: the page setup and the printer dialog.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // The page-setup dialog, its paper lying as asked (landscape when true);
    // on confirmation it stores the setup string and the printable size in
    // the document.
    virtual void MiseEnPage(Class_Document& document, bool paysage) = 0;
    // The printer dialog loaded with the setup string, or with the paper
    // lying as asked when the string is empty: the first page of a new job,
    // or none when the user cancels. Releasing it ends the job.
    virtual std::unique_ptr<PageGraphics> OuvrirTravail(const QString& setting, bool paysage) = 0;
};
