#pragma once

// Printed PDF files read back with poppler's tools (package poppler-utils).

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// The standard output of a command, failing the test when it fails.
inline QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// The cross-reference table as a strict reader takes it, where poppler
// rebuilds a wrong one without a word: startxref names the table, its one
// section lists every object from 0, the trailer's Size counts them, and
// each object in use starts where its entry says.
inline ::testing::AssertionResult crossReferenceHolds(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "cannot read " << pdf.toStdString();
    const QByteArray bytes = file.readAll();
    const qsizetype mark = bytes.lastIndexOf("startxref\n");
    if (mark < 0)
        return ::testing::AssertionFailure() << "no startxref";
    const qsizetype table = bytes.mid(mark + 10).split('\n').value(0).toLongLong();
    const QList<QByteArray> lines = bytes.mid(table).split('\n');
    const QList<QByteArray> section = lines.value(1).split(' ');
    if (lines.value(0) != "xref" || section.size() != 2 || section[0] != "0")
        return ::testing::AssertionFailure() << "startxref names no table of one section from object 0";
    const int count = section[1].toInt();
    for (int k = 0; k < count; ++k) {
        const QByteArray entry = lines.value(2 + k);
        const bool inUse = entry.size() == 19 && entry.endsWith(" 00000 n ")
            && bytes.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(k) + " 0 obj");
        if (k == 0 ? entry != "0000000000 65535 f " : !inUse)
            return ::testing::AssertionFailure() << "entry " << k << " is \"" << entry.toStdString() << "\"";
    }
    const QByteArray trailer = lines.value(2 + count);
    if (trailer != "trailer" || !lines.value(3 + count).contains("/Size " + QByteArray::number(count) + ' '))
        return ::testing::AssertionFailure() << count << " entries, then \"" << trailer.toStdString() << ' '
                                             << lines.value(3 + count).toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

inline int pagesPdf(const QString& pdf)
{
    for (const QByteArray& line : runTool(QStringLiteral("pdfinfo"), { pdf }).split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The size of the first page, in points.
inline QSizeF pagePdf(const QString& pdf)
{
    for (const QByteArray& line : runTool(QStringLiteral("pdfinfo"), { pdf }).split('\n')) {
        if (line.startsWith("Page size:")) {
            const QList<QByteArray> words = line.mid(10).simplified().split(' ');
            if (words.size() >= 3)
                return QSizeF(words[0].toDouble(), words[2].toDouble());
        }
    }
    return QSizeF();
}

// One picture of a PDF, as pdfimages lists it.
struct ImagePdf {
    int page = 0;
    std::string colour; // "gray", "rgb"…
    int bits = 0; // per component
    std::string encoding; // "image" for a lossless one, "jpeg" for DCT…
    int ppi = 0; // its pixels an inch of paper, across
};

inline std::vector<ImagePdf> imagesPdf(const QString& pdf)
{
    std::vector<ImagePdf> images;
    const QList<QByteArray> lines = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        if (columns.size() >= 13)
            images.push_back({ columns[0].toInt(), columns[5].toStdString(), columns[7].toInt(),
                columns[8].toStdString(), columns[12].toInt() });
    }
    return images;
}

// A rectangle of a PDF's page, given in millimetres from the paper's corner,
// rendered at the resolution given, in colour.
inline QImage rendered(const QString& pdf, int page, int dpi, const QRectF& millimetres)
{
    const QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("crop"));
    const auto pixels = [dpi](double mm) { return QString::number(qRound(mm * dpi / 25.4)); };
    runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
            QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"), pixels(millimetres.x()),
            QStringLiteral("-y"), pixels(millimetres.y()), QStringLiteral("-W"), pixels(millimetres.width()),
            QStringLiteral("-H"), pixels(millimetres.height()), QStringLiteral("-singlefile"), pdf, prefix });
    return QImage(prefix + QStringLiteral(".ppm"));
}

// The colours of a picture.
inline std::set<QRgb> colours(const QImage& picture)
{
    std::set<QRgb> found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            found.insert(picture.pixel(x, y));
    }
    return found;
}

// The rows of a picture that are all of one colour.
inline int listRows(const QImage& picture, QRgb colour)
{
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        bool all = true;
        for (int x = 0; x < picture.width() && all; ++x)
            all = picture.pixel(x, y) == colour;
        rows += all ? 1 : 0;
    }
    return rows;
}
