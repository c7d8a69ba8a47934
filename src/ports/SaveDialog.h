#pragma once

#include "ports/Port.h"

#include <QString>

// The save dialogs the writer asks for; the window layers implement them.
// Each answers the chosen path, or an empty text when cancelled; with none
// installed every save is cancelled.
class SaveDialog : public Port<SaveDialog> {
public:
    virtual ~SaveDialog() = default;

    // The plain dialog, filtered on native documents.
    virtual QString askPlain(const QString& proposedName) = 0;
    virtual QString ask(const QString& title, const QString& prompt, const QString& folder, const QString& proposedName)
        = 0;
};
