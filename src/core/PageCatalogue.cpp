#include "core/PageCatalogue.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/ClassPage.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/TextTools.h"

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
    const bool read = !Files::isFolder(path) && Files::readAll(path, bytes);
    PagesList.clear();
    if (!read) {
        MethodesGlobales::Erreur(QStringLiteral("Can't read the page sizes file : "), path, 2);
        return;
    }
    const QString text = QString::fromUtf8(bytes);
    if (text.isEmpty())
        return;
    // Each record starts at a line "New page"; the text before the first one
    // is a record too.
    for (const QString& record : text.split(QStringLiteral("\rNew page"), Qt::KeepEmptyParts, Qt::CaseInsensitive)) {
        PagesList.push_back(std::make_unique<ClassPage>(record));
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
