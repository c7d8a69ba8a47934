#include "core/PageCatalogue.h"

#include "core/ClassPage.h"
#include "core/FileReading.h"
#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/TextTools.h"

#include <QRegularExpression>

namespace {

// A size starts with a plain decimal number: "1e300" would read as 1.
bool sizeTextsArePlain(const QString& record)
{
    static const QRegularExpression plain(QStringLiteral("^ *[+-]?[0-9]+(\\.[0-9]+)?($|[^0-9.eE])"));
    for (const QString& line : record.split(u'\r')) {
        const QStringList parts = line.split(QStringLiteral(" : "));
        const bool size = TextTools::equalsIgnoreCase(parts[0], QStringLiteral("size H"))
            || TextTools::equalsIgnoreCase(parts[0], QStringLiteral("size V"));
        if (size && parts.size() > 1 && !plain.match(parts[1]).hasMatch())
            return false;
    }
    return true;
}

} // namespace

namespace Variables {

std::vector<std::unique_ptr<ClassPage>> PagesList;

void LoadPages()
{
    // Without a language folder the name designates no file of it.
    if (DossierData.isEmpty())
        return;
    const QString path = Files::childPath(DossierData, QStringLiteral("pages_description.txt"));
    if (!Files::exists(path))
        return;
    QByteArray bytes;
    Files::ReadFailure failure = Files::ReadFailure::None;
    QString reason;
    const bool read = FileReading::read(path, bytes, &failure, &reason);
    PagesList.clear();
    if (!read) {
        if (failure == Files::ReadFailure::Unreadable)
            MethodesGlobales::Erreur(
                QStringLiteral("Can't read the page sizes file : "), FileReports::withReason(path, reason), 2);
        return;
    }
    const QString text = QString::fromUtf8(bytes);
    if (text.isEmpty())
        return;
    // Each record starts at a line "New page"; the text before the first one
    // is a record too.
    for (const QString& record : text.split(QStringLiteral("\rNew page"), Qt::KeepEmptyParts, Qt::CaseInsensitive)) {
        auto page = std::make_unique<ClassPage>(record);
        // Nothing can draw, print or fit a page without width or height.
        if (page->SizeH > 0 && page->SizeV > 0 && sizeTextsArePlain(record))
            PagesList.push_back(std::move(page));
        else
            MethodesGlobales::Erreur(
                QStringLiteral("This page size is refused : "), FileReports::withReason(path, page->Name), 2);
        EventLoop::yield();
    }
}

ClassPage* Page_Get(const QString& name)
{
    for (auto page = PagesList.rbegin(); page != PagesList.rend(); ++page) {
        if (TextTools::equalsIgnoreCase((*page)->Name, name))
            return page->get();
    }
    return nullptr;
}

} // namespace Variables
