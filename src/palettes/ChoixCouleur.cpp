/*
 * Paints a colour square and, on a press of any mouse button, asks for a new colour through the
 * test hook if set, else through Qt's dialog.
 */
#include "palettes/ChoixCouleur.h"

#include "core/LANGAGE.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

namespace {

std::optional<QColor> pickerDuSysteme(const QColor& start, const QString& prompt)
{
    const QColor colour = QColorDialog::getColor(start, nullptr, prompt);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

} // namespace

ChoixCouleur::ChoixCouleur(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(20, 20);
}

void ChoixCouleur::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(1, 1, width() - 2, height() - 2, Couleur);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The outline spans one pixel more than the size given, so 19 covers pixels 0 to 19 of a
    // 20-pixel side.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void ChoixCouleur::mousePressEvent(QMouseEvent* event)
{
    const QString prompt = LANGAGE::Langue(QStringLiteral("Select a new color"), QStringLiteral("App"));
    const auto picked = chooseForTests ? chooseForTests(Couleur, prompt) : pickerDuSysteme(Couleur, prompt);
    event->ignore();
    if (!picked)
        return;
    // Rebuilt from red, green and blue alone, which makes the colour opaque.
    Couleur = QColor(picked->red(), picked->green(), picked->blue());
    update();
    emit ChangeCouleur(Couleur);
}
