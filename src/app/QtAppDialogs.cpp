#include "app/QtAppDialogs.h"

#include "app/SaveChanges.h"
#include "document/file/NativeFileHeader.h"
#include "widgets/SaveFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

QString QtAppDialogs::saveChanges(const QString& name)
{
    return SaveChanges::Ouvrir(name);
}

QString QtAppDialogs::openDocumentPath()
{
    // One dialog for every open: each new one leaves tens of kilobytes in
    // the toolkit's caches for good.
    if (openDialog == nullptr) {
        openDialog = new QFileDialog(nullptr, QString(), QString(), QString::fromLatin1(Filter));
        openDialog->setFileMode(QFileDialog::ExistingFile);
        QObject::connect(
            qApp, &QCoreApplication::aboutToQuit, openDialog, [dialog = openDialog.data()] { delete dialog; });
    }
    if (openDialog->exec() != QDialog::Accepted || openDialog->selectedFiles().isEmpty())
        return {};
    return openDialog->selectedFiles().constFirst();
}

QString QtAppDialogs::askPlain(const QString& proposedName)
{
    return ask(QString(), QString(), QString(), proposedName);
}

// A typed name without an extension gets ".OND", the name the question
// before replacing a file asks about.
QString QtAppDialogs::ask(
    const QString& title, const QString& prompt, const QString& folder, const QString& proposedName)
{
    SaveFileDialog dialog(title, folder, QString::fromLatin1(Filter));
    dialog.writtenName = NativeFileHeader::withExtension;
    if (!prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, prompt);
    dialog.selectFile(proposedName);
    return dialog.ask();
}
