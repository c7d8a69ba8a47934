/*
 * Links the page catalogue to the two size lists and to the document. A list row is an index into
 * Variables::PagesList, so LoadSize must be followed by a new GenererListePages before a row is
 * used again. Taille_Change records the old page and sets the new one inside a single document
 * edit.
 */
#include "preferences/PageSizes.h"

#include "core/ClassPage.h"
#include "core/PageCatalogue.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "platform/Files.h"
#include "platform/PlatformServices.h"
#include "platform/TextTools.h"
#include "ports/DocumentWindow.h"

#include <QUrl>

PageSizes::Liste PageSizes::GenererListePages(const ClassPage& page)
{
    Liste list;
    for (const auto& entry : Variables::PagesList) {
        if (TextTools::equalsIgnoreCase(entry->Name, page.Name))
            list.chosenSize = static_cast<int32_t>(list.nameList.size());
        list.nameList << entry->Name;
    }
    return list;
}

bool PageSizes::Taille_Change(Class_Document& document, int32_t row, View side)
{
    if (row < 0 || row >= static_cast<int32_t>(Variables::PagesList.size()))
        return false;
    // Copied by value before the edit, because SetPage changes the view's page and the undo
    // snapshot needs the earlier one.
    const ClassPage before = side == View::Schematic ? *document.PageL : *document.PageR;
    document.edit(
        [&] {
            document.DocSauve->savedPage = DocumentSauve::SavedPage { side, before };
            // A copy: rereading the catalogue must not change or free the document's page.
            document.SetPage(*Variables::PagesList[static_cast<size_t>(row)], side);
        },
        DocumentChange(DocumentChange::Page, side));
    if (document.MyWindow != nullptr)
        document.MyWindow->Zoom_Total(side);
    return true;
}

void PageSizes::OpenSize()
{
    if (Variables::DossierData.isEmpty())
        return;
    const QString path = Files::childPath(Variables::DossierData, QStringLiteral("pages_description.txt"));
    PlatformServices::current().openUrl(QUrl::fromLocalFile(path));
}

void PageSizes::LoadSize()
{
    Variables::LoadPages();
}
