#pragma once

#include <QString>

// The modal questions of the application's document operations. The program
// installs the Qt dialogs; tests install answers.
class AppDialogs {
public:
    virtual ~AppDialogs() = default;

    // The save-changes question for a document of that name: "Save",
    // "DonTSave" or "Cancel".
    virtual QString saveChanges(const QString& name) = 0;
    // The open dialog on native documents: the chosen path, or empty when
    // cancelled.
    virtual QString openDocumentPath() = 0;

    // The installed dialogs; without any, every question is cancelled.
    static AppDialogs* current();
    static void install(AppDialogs* dialogs);
};
