#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// What the open-documents palette does. Its rows are the open documents in
// the order of Variables::Documents, so a row is a document index; a row
// outside the list does nothing, since the list may have changed since the
// rows were built.
class DocumentsPaletteActions {
public:
    // The application's document operations, installed by the application.
    struct Operations {
        std::function<void()> newDocument;
        // False when the file could not be opened; the application has
        // reported why.
        std::function<bool(const QString& path)> openDocument;
        // True when the document stays open.
        std::function<bool(int32_t index)> closeDocument;
    };
    static inline Operations operations;

    // The names of the open documents, one a row.
    static QStringList rowList();
    // The row of the current document, -1 for none.
    static int32_t currentRow();
    // The document of the row becomes the current one and is activated.
    static void activate(int32_t row);
    static void openNew();
    // An empty path (the dialog cancelled) opens nothing.
    static void openItem(const QString& path);
    // Closes the document of the row, making it current first so that the
    // save question names it; then the first open document, if any, is
    // current.
    static void closeEntry(int32_t row);
    // The file names of the recent documents, oldest first.
    static QStringList recentRows();
    // Opens the recent document of that menu row; one whose file has gone
    // is reported and dropped from the list.
    static void openRecent(int32_t row);
};
