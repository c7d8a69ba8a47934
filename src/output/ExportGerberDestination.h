#pragma once

#include <QString>

// Where the Gerber run hands its texts: the save dialog and the clipboard.
class ExportGerberDestination {
public:
    virtual ~ExportGerberDestination() = default;
    // The file chosen for the proposed name, or an empty path when the user
    // cancels.
    virtual QString ChoisirFichier(const QString& offer) = 0;
    virtual void PressePapiers(const QString& text) = 0;
};
