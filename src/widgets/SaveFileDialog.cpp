/*
 * Puts its own overwrite question between the user's choice and the closing of the dialog. ask()
 * runs the dialog; accept() checks the name that writtenName gives and closes only when nothing
 * would be replaced or the user agrees.
 */
#include "widgets/SaveFileDialog.h"

#include "core/LANGAGE.h"
#include "platform/Files.h"

#include <QMessageBox>

namespace {

// The question asked before the file at path is replaced.
QString replaceQuestion(const QString& path)
{
    return LANGAGE::Langue(
               QStringLiteral("This file already exists. Do you want to replace it ? : "), QStringLiteral("App"))
        + Files::shownName(path.section(u'/', -1));
}

} // namespace

SaveFileDialog::SaveFileDialog(const QString& title, const QString& folder, const QString& filter)
    : QFileDialog(nullptr, title, folder, filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own overwrite question is turned off, or the user would be asked twice.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
}

QString SaveFileDialog::ask()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    // writtenName runs here again on the chosen name, so it must give the same answer as in
    // accept() for the question to have named the right file.
    return writtenName(selectedFiles().constFirst());
}

void SaveFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    const QString typed = chosen.isEmpty() ? QString() : chosen.constFirst();
    const QString path = writtenName(typed);
    // A folder typed in is opened by the dialog itself.
    if (typed.isEmpty() || Files::isFolder(typed) || !Files::exists(path) || Files::isFolder(path)) {
        QFileDialog::accept();
        return;
    }
    QMessageBox question(
        QMessageBox::Question, windowTitle(), replaceQuestion(path), QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    // On No the base accept() is not called, so the dialog stays open for another name.
    if (question.exec() == QMessageBox::Yes)
        QFileDialog::accept();
}
