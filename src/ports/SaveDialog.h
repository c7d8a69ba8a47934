#pragma once

#include <QString>

// The save dialogs the writer asks for; the window layers implement them.
// Each answers the chosen path, or an empty text when cancelled.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;

    // The plain dialog, filtered on native documents.
    virtual QString askPlain(const QString& proposedName) = 0;
    virtual QString ask(const QString& title, const QString& prompt, const QString& folder, const QString& proposedName)
        = 0;

    static void install(SaveDialog* dialog);
    // The installed dialogs, or nullptr: every save is then cancelled.
    static SaveDialog* current();
};
