/*
 * Carries out the palette's commands on the shared lists in Variables, using the operations the
 * application installs; one that is not installed makes its command do nothing. Row numbers are
 * checked against the list at the moment of use. Switching document goes through makeCurrent,
 * which sets the current document before activating it.
 */
#include "palettes/DocumentsPaletteActions.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Documents.h"
#include "platform/Files.h"
#include "ports/DocumentPalettes.h"

#include <QFileInfo>

#include <algorithm>

namespace {

Class_Document* documentOfRow(int32_t row)
{
    if (row < 0 || static_cast<size_t>(row) >= Variables::Documents.size())
        return nullptr;
    return Variables::Documents[static_cast<size_t>(row)].get();
}

void makeCurrent(Class_Document* document)
{
    // Null is accepted and leaves no document current.
    Variables::setCurrentDocument(document);
    if (document != nullptr)
        document->Activer();
}

} // namespace

QStringList DocumentsPaletteActions::rowList()
{
    QStringList rows;
    for (const auto& document : Variables::Documents)
        rows << document->NomDocument;
    return rows;
}

int32_t DocumentsPaletteActions::currentRow()
{
    const auto& documents = Variables::Documents;
    const auto current = std::find_if(documents.begin(), documents.end(),
        [](const auto& document) { return document.get() == DocumentPalettes::document(); });
    return current == documents.end() ? -1 : static_cast<int32_t>(current - documents.begin());
}

void DocumentsPaletteActions::activate(int32_t row)
{
    if (Class_Document* document = documentOfRow(row))
        makeCurrent(document);
}

void DocumentsPaletteActions::openNew()
{
    if (!operations.newDocument)
        return;
    operations.newDocument();
    // The operation returns nothing, so the new document is taken to be the current one
    // afterwards.
    if (DocumentPalettes::document() != nullptr)
        DocumentPalettes::document()->Activer();
}

void DocumentsPaletteActions::openItem(const QString& path)
{
    if (!path.isEmpty() && operations.openDocument)
        operations.openDocument(path);
}

void DocumentsPaletteActions::closeEntry(int32_t row)
{
    Class_Document* document = documentOfRow(row);
    if (document == nullptr || !operations.closeDocument)
        return;
    if (document != DocumentPalettes::document())
        makeCurrent(document);
    // True means the document stayed open. After this call the local pointer may refer to a closed
    // document, so it must not be used again.
    if (operations.closeDocument(row))
        MethodesGlobales::Erreur(QStringLiteral("Error in closing document."), QString(), 3);
    // Reached whether or not the close succeeded. With no document left, row 0 gives null and the
    // current document is cleared.
    makeCurrent(documentOfRow(0));
}

QStringList DocumentsPaletteActions::recentRows()
{
    // The message does not stop the call: the caller still gets an empty list.
    if (Variables::AnciensDocs.isEmpty())
        MethodesGlobales::Erreur(QStringLiteral("Empty menu\u00A0!"), QString(), 3);
    QStringList rows;
    for (const QString& path : Variables::AnciensDocs)
        rows << QFileInfo(path).fileName();
    return rows;
}

void DocumentsPaletteActions::openRecent(int32_t row)
{
    if (row < 0 || row >= Variables::AnciensDocs.size())
        return;
    // A copy, so that the path stays valid if opening the document changes the recent list.
    const QString path = Variables::AnciensDocs[row];
    if (!Files::exists(path) || Files::isFolder(path)) {
        MethodesGlobales::Erreur(QStringLiteral("This document cannot be open\u00A0!"), u'\r' + path, 2);
        // Later entries move up by one: with row 1 removed, the old row 2 becomes row 1, so rows
        // listed earlier no longer match.
        Variables::AnciensDocs.removeAt(row);
        return;
    }
    openItem(path);
}
