#include "output_windows/OutputHooks.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace OutputHooks {

std::function<Class_Document*()> DocumentCourant = [] { return static_cast<Class_Document*>(nullptr); };

std::function<QString(const QString&, const QString&)> ChoisirFichier
    = [](const QString& offer, const QString& filter) {
          return QFileDialog::getSaveFileName(nullptr, QString(), offer, filter);
      };

std::function<bool(QPrinter&)> DialogueImprimante = [](QPrinter& printer) {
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
    return DocumentCourant ? DocumentCourant() : nullptr;
}

} // namespace OutputHooks
