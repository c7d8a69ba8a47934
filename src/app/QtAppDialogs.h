#pragma once

#include "app/AppDialogs.h"
#include "ports/SaveDialog.h"

#include <QPointer>

class QFileDialog;

// The Qt dialogs behind the application's questions and the document's save
// dialogs: the save-changes question and the file dialogs on native
// documents.
class QtAppDialogs : public AppDialogs, public SaveDialog {
public:
    QString saveChanges(const QString& name) override;
    QString openDocumentPath() override;

    QString askPlain(const QString& proposedName) override;
    QString ask(
        const QString& title, const QString& prompt, const QString& folder, const QString& proposedName) override;

    static constexpr char Filter[] = "Documents (*.OND *.ond);;All files (*)";

private:
    QPointer<QFileDialog> openDialog;
};
