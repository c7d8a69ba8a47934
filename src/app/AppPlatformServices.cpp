/*
 * Shows messages, opens URLs and ends the program with a code. A quit closes the documents,
 * records its code, then leaves the event loop. The record outlives the call, so App::run finds
 * the code even when no loop was running to take it.
 */
#include "app/AppPlatformServices.h"

#include "app/App.h"
#include "app/OpenDocuments.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace {

std::optional<int>& requested()
{
    static std::optional<int> code;
    return code;
}

} // namespace

void AppPlatformServices::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void AppPlatformServices::quit(int exitCode)
{
    // FermerDocument returns true when the document stays open: one refusal abandons the quit
    // before its code is recorded.
    while (OpenDocuments::count() > 0) {
        OpenDocuments::setCurrent(OpenDocuments::at(0));
        if (App::FermerDocument(0))
            return;
    }
    requested() = exitCode;
    endEventLoop(exitCode);
}

// Before the event loop runs this does nothing; App::run then returns the code.
void AppPlatformServices::endEventLoop(int exitCode)
{
    QCoreApplication::exit(exitCode);
}

bool AppPlatformServices::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

std::optional<int> AppPlatformServices::exitRequested()
{
    return requested();
}

void AppPlatformServices::clearExitRequest()
{
    requested().reset();
}
