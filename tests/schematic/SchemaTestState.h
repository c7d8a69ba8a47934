/*
 * Gives the schematic object tests a common ground: fixed settings, a small document, a white
 * image to draw on, and both directions of the record format. A test draws through view into image
 * and reads pixels back, or passes an object through record and then reread, which leaves its
 * reader in stream for questions about failure and leftover bytes. Octets builds the expected
 * bytes by hand, so that a writer and a reader sharing one mistake cannot confirm each other.
 */
#pragma once

#include "CoreTestState.h"
#include "SettingsGuard.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Known settings, a document with four sheets (sheet 2 named "0") and an
// offscreen picture the view draws into. Every setting is put back after.
class SchemaTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the settings guard already exists when the first
    // setting changes.
    SchemaTest()
        : image(200, 200, QImage::Format_RGB32)
        , picture(&image)
    {
        Variables::ImprimeEnCouleur = false;
        Variables::Voir_Nom_BUS = true;
        Variables::Voir_Nom_IOBUS = true;
        Variables::PoliceLogique = QStringLiteral("DejaVu Sans");
        Variables::IMP_PointMin = 1;
        Variables::PrintL_Res = 20;
        Variables::DeplacerTexte = false;
        doc.ListeFeuilles
            = { QStringLiteral("Main"), QStringLiteral("Power"), QStringLiteral("0"), QStringLiteral("IO") };
        image.fill(Qt::white);
        view.ActualPicture = &picture;
        view.Zoom = 100;
        view.WinXMin = 0;
        view.WinYMin = 0;
        // 127 units make one pixel at this zoom, so the view covers the 200 pixels of the image;
        // 1270 falls on pixel 10.
        view.WinXMax = 200 * 127;
        view.WinYMax = 200 * 127;
    }

    // The picture as drawn so far.
    const QImage& drawn()
    {
        // Painting is ended before the pixels are read; a test may still call Tracer again
        // afterwards.
        picture.end();
        return image;
    }
    QColor pixel(int x, int y) { return drawn().pixelColor(x, y); }
    int countPixels(QColor colour)
    {
        const QImage& img = drawn();
        int n = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == colour ? 1 : 0;
        }
        return n;
    }
    void clearPicture()
    {
        picture.end();
        image.fill(Qt::white);
    }

    static QByteArray record(ZeSuperObjet& object)
    {
        ByteWriter out;
        object.Enregistrer(out);
        return out.bytes();
    }

    // Reads a record through its kind, the tag checked and skipped first.
    template <class Kind> std::unique_ptr<Kind> reread(const QByteArray& bytes, const QString& tag, int32_t version = 0)
    {
        stream = std::make_unique<ByteReader>(bytes);
        EXPECT_EQ(stream->readString(), tag);
        return ZeSuperObjet::readRecord<Kind>(*stream, &doc, version);
    }

    // Each (x, y) pair as its vertex.
    static std::vector<std::pair<int32_t, int32_t>> points(const std::vector<int32_t>& X, const std::vector<int32_t>& Y)
    {
        std::vector<std::pair<int32_t, int32_t>> result;
        // Stops at the shorter list, so a surplus coordinate does not show in the result.
        for (size_t i = 0; i < X.size() && i < Y.size(); ++i)
            result.emplace_back(X[i], Y[i]);
        return result;
    }

public:
    using Points = std::vector<std::pair<int32_t, int32_t>>;

protected:
    CoreTestState core;
    RecordingErrorDisplay errors;
    Class_Document doc;
    // Declared before picture, which is built on it and has to be destroyed first.
    QImage image;
    Graphics picture;
    ViewState view;
    std::unique_ptr<ByteReader> stream;

private:
    // The objects' settings, and all settings put back after.
    SettingsGuard settings;
};

// Big-endian bytes written by hand, to hold records against.
class Octets {
public:
    Octets& str(const QByteArray& text)
    {
        // One length byte and then the text: "D" becomes 01 44. A text over 255 bytes would not
        // fit its count.
        bytes.append(char(text.size()));
        bytes.append(text);
        return *this;
    }
    Octets& i32(int32_t v)
    {
        // Shifting unsigned bits keeps negative values well defined: -1 gives FF four times.
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((u >> shift) & 0xFF));
        return *this;
    }
    Octets& raw(std::initializer_list<uint8_t> values)
    {
        for (uint8_t v : values)
            bytes.append(char(v));
        return *this;
    }
    operator QByteArray() const { return bytes; }

    QByteArray bytes;
};
