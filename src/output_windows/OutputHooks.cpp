/*
 * Supplies the starting value of each hook: the file, printer and page-setup hooks open real
 * dialogs, while the document hook answers null and the preferences hook does nothing until
 * replaced.
 */
#include "output_windows/OutputHooks.h"

#include "widgets/PlainTextQuestions.h"
#include "widgets/SaveFileDialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace OutputHooks {

std::function<Class_Document*()> DocumentCourant = [] { return static_cast<Class_Document*>(nullptr); };

std::function<QString(const QString&, const QString&)> ChoisirFichier
    = [](const QString& offer, const QString& filter) {
          SaveFileDialog dialog(QString(), QString(), filter);
          dialog.selectFile(offer);
          return dialog.ask();
      };

std::function<bool(QPrinter&)> DialogueImprimante = [](QPrinter& printer) {
    const PlainTextQuestions plainText;
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
};

std::function<bool(QPrinter&)> DialogueMiseEnPage = [](QPrinter& printer) {
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
};

std::function<void()> OuvrirPreferencesImpression = [] {};

Class_Document* document()
{
    // An unset hook counts as no document; calling an empty std::function would throw
    // std::bad_function_call instead.
    return DocumentCourant ? DocumentCourant() : nullptr;
}

} // namespace OutputHooks
