#pragma once

// A document whose objects record and mark what they are asked to print,
// and a page that records what is drawn on it.

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/Graphics.h"
#include "objects/ZeSuperObjet.h"
#include "output/PageGraphics.h"

#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <memory>

// Prints a 4 x 4 black square whose place tells the sheet or layer printed:
// sheet s at (10 s + 20, 20), layer l at (10 l + 20, 40), in picture pixels.
class Marqueur : public ZeSuperObjet {
public:
    Marqueur(ObjectDocument* document, QStringList& log)
        : ZeSuperObjet(document)
        , log(log)
    {
    }
    void Imprimer(int32_t layer, Graphics& picture, View side) override
    {
        log << (side == View::Schematic ? QStringLiteral("S") : QStringLiteral("L")) + QString::number(layer);
        picture.ForeColor = QColor(0, 0, 0);
        picture.FillRect(10 * layer + 20, side == View::Schematic ? 20 : 40, 4, 4);
    }

private:
    QStringList& log;
};

inline bool mark(const QImage& picture, int32_t index, View side)
{
    return picture.pixelColor(10 * index + 21, side == View::Schematic ? 21 : 41) == QColor(0, 0, 0);
}

// A document with sheets "A", "0", "B" and the five default layers, whose
// one object is a Marqueur, at 1 pixel per millimetre.
class MarkedDocument {
public:
    MarkedDocument()
    {
        guard.set(Variables::PrintL_Res, 1);
        guard.set(Variables::PrintR_Res, 1);
        guard.set(Variables::PrintR_Scale, 1000);
        guard.set(Variables::ImprimeEnCouleur, true);
        guard.set(Variables::CopieCouleur, true);
        guard.set(Variables::SchemaPlusieurPages, false);
        guard.set(Variables::IMP_PointMin, 0);
        doc.ListeFeuilles = QStringList { QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("B") };
        doc.PageL->SizeH = 297000;
        doc.PageL->SizeV = 210000;
        doc.PageR->SizeH = 100000;
        doc.PageR->SizeV = 80000;
        doc.Objet_Ajouter(std::make_unique<Marqueur>(&doc, log), false);
    }

    CoreTestState core;
    RecordingErrorDisplay errors;
    GlobalsGuard guard;
    Class_Document doc;
    QStringList log;
};

// Records every drawing as a line of text; pictures are kept.
class PageEnregistree : public PageGraphics {
public:
    // The printable area: A4 upright with margins by default.
    PageEnregistree(int32_t width = 576, int32_t height = 734)
        : width(width)
        , height(height)
    {
    }
    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    double PixelsParUnite() const override { return pixelsPerUnit; }
    void NextPage() override { ops << QStringLiteral("page"); }
    void Abandonner() override { ops << QStringLiteral("abandoned"); }
    void DrawPicture(const QImage& picture, const QRectF& source, const QRectF& target) override
    {
        pictures.push_back(picture);
        ops << QStringLiteral("picture %1x%2 from %3,%4 %5x%6 to %7,%8 %9x%10")
                   .arg(picture.width())
                   .arg(picture.height())
                   .arg(source.x())
                   .arg(source.y())
                   .arg(source.width())
                   .arg(source.height())
                   .arg(target.x())
                   .arg(target.y())
                   .arg(target.width())
                   .arg(target.height());
    }
    void SetTextSize(int32_t size) override { ops << QStringLiteral("size %1").arg(size); }
    void DrawString(const QString& text, int32_t x, int32_t baseline) override
    {
        ops << QStringLiteral("text %1,%2 %3").arg(x).arg(baseline).arg(text);
    }
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        ops << QStringLiteral("line %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    // Only the operations whose text starts with prefix.
    QStringList only(const QString& prefix) const { return ops.filter(QRegularExpression(u'^' + prefix)); }

    int32_t width;
    int32_t height;
    double pixelsPerUnit = 1200 * PageGraphics::MicronsParUnite / 25400; // 1200 dpi
    QStringList ops;
    std::vector<QImage> pictures;
};
