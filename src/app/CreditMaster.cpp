/*
 * Scrolls a text upward through the widget, fading it at the top and bottom edges. Config stores
 * the settings and prepares two images, the text and the fade mask. Each call to Moove composes a
 * frame from them into Fond, asks for a repaint and advances the position; paintEvent only copies
 * Fond. Config must run before Moove, and again after a resize, since both images are built for
 * the widget's size at that time.
 */
#include "CreditMaster.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr int MargeGauche = 3;
constexpr int HauteurMax = 1 << 20;

} // namespace

CreditMaster::CreditMaster(QWidget* parent)
    : QWidget(parent)
{
}

void CreditMaster::Event_Open()
{
    // Emitted first, so a directly connected slot can still resize the widget before its height
    // becomes the starting position, just below the visible area.
    emit Open();
    Defile = height();
}

void CreditMaster::Config(const QString& texte, bool shadow, int shadowDistance, double offsetX, double offsetY,
    const QColor& shadowColour, const QString& textFont, int sizeValue, const QColor& textColour,
    const QColor& backgroundColour)
{
    vTexte = texte;
    vOmbre = shadow;
    vDistanceOmbre = shadowDistance;
    vDecalageX = offsetX;
    VdecalageY = offsetY;
    vCouleurOmbre = shadowColour;
    vPoliceTexte = textFont;
    vTailleTexte = sizeValue;
    vCouleurTexte = textColour;
    vCouleurDeFond = backgroundColour;
    MakePictText();
    MakeMask();
}

// "System" is the platform's standard font. The size is taken in pixels, so
// that the first baseline at y = size sits one size below the top.
QFont CreditMaster::textFont() const
{
    QFont font
        = vPoliceTexte == u"System" ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(vPoliceTexte);
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, vTailleTexte));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void CreditMaster::paintCreditText(QImage& picture, const QColor& colour, int x, int baseline) const
{
    QPainter painter(&picture);
    painter.setFont(textFont());
    painter.setPen(colour);
    // drawText places the top of the text, not its baseline: a baseline of 20 with an ascent of 16
    // starts at 4.
    const int top = baseline - QFontMetrics(textFont()).ascent();
    painter.drawText(
        QRect(x, top, width() - MargeGauche, HauteurMax), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, vTexte);
}

void CreditMaster::MakePictText()
{
    const QFontMetrics metrics(textFont());
    const int wrap = std::max(1, width() - MargeGauche);
    // Measured with the font and wrap width used for drawing, so the lines break alike. An empty
    // text still gives an image two pixels high, which keeps Moove running.
    const int h = vTexte.isEmpty()
        ? 0
        : metrics.boundingRect(QRect(0, 0, wrap, HauteurMax), Qt::AlignLeft | Qt::TextWordWrap, vTexte).height();
    PictText = QImage(std::max(1, width()), h + 2, QImage::Format_ARGB32_Premultiplied);
    PictText.fill(Qt::white);
    // The shadow is painted first so the text covers it. Its shift is cut towards zero: 0.5 times
    // a distance of 3 moves it 1 pixel.
    if (vOmbre) {
        const int x = MargeGauche + static_cast<int>(vDecalageX * vDistanceOmbre);
        const int y = vTailleTexte + static_cast<int>(VdecalageY * vDistanceOmbre);
        paintCreditText(PictText, vCouleurOmbre, x, y);
    }
    paintCreditText(PictText, vCouleurTexte, MargeGauche, vTailleTexte);
}

// Built at once: yielding here would let a tick compose with half a mask.
void CreditMaster::MakeMask()
{
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    PictMask = QImage(w, h, QImage::Format_RGB32);
    const auto row = [&](int y, int level) {
        // Lets the fade loops run past the edge of a very low widget.
        if (y < 0 || y >= h)
            return;
        const QRgb grey = qRgb(level, level, level);
        for (int x = 0; x < w; ++x)
            PictMask.setPixel(x, y, grey);
    };
    // The level drops by 25.5 a row: 255 for i = 0, 127 for i = 5, 0 for i = 10.
    for (int i = 0; i <= ProfondeurFondu; ++i)
        row(i, static_cast<int>(255 - 25.5 * i));
    for (int i = 0; i <= ProfondeurFondu; ++i)
        row(h - 1 - i, static_cast<int>(255 - 25.5 * i));
    // The middle must be written too, since a new QImage has uninitialised pixels.
    for (int y = ProfondeurFondu; y <= h - 1 - ProfondeurFondu; ++y)
        row(y, 0);
}

void CreditMaster::Moove(int step)
{
    if (PictText.isNull())
        return;
    // Not premultiplied, so the alpha can be replaced below without rescaling the colours.
    QImage picture(PictMask.size(), QImage::Format_ARGB32);
    picture.fill(vCouleurDeFond);
    {
        QPainter painter(&picture);
        painter.drawImage(0, Defile, PictText);
    }
    // The mask's grey is the transparency: white lets the parent show.
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(PictMask.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - qRed(mask[x]));
    }
    Fond = picture;
    update();
    Defile -= step;
    RestartAtEnd();
}

void CreditMaster::RestartAtEnd()
{
    if (PictText.isNull())
        return;
    // The text has left through the top: an image 100 high in a widget 200 high goes from -100
    // back to 200. This needs a positive step.
    if (Defile <= -PictText.height())
        Defile = height();
}

void CreditMaster::paintEvent(QPaintEvent*)
{
    if (Fond.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, Fond);
}
