#pragma once

#include <QImage>
#include <QString>

class Class_Document;

// The 112 x 112 thumbnail of a document: the sheet shown on the left, the
// board with all its layers on the right, both printed at a resolution that
// fits their page frame and scaled down by four.
class DocumentPreview {
public:
    static constexpr int Size = 112;

    // A null picture when it cannot be created; with showMessages, failures
    // are reported.
    static QImage build(Class_Document& document, bool showMessages);
    // The side file beside the document, replacing whatever is at its name
    // (a link is not written through); a failure leaves no preview.
    static bool store(const QImage& picture, const QString& documentPath);
    // A null picture when the side file is missing or unreadable.
    static QImage load(const QString& documentPath);
    // Whole pixels per millimetre at which a page fits 224 x 448 pixels, at least 1.
    static int32_t resolution(int32_t sizeH, int32_t sizeV);
};
