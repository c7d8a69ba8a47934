#include "palettes/PaletteOndes.h"

#include "core/LANGAGE.h"
#include "core/ui/FitToText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

PaletteOndes::PaletteOndes(const QString& designTitle, int32_t width, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const QString title = LANGAGE::Langue(designTitle, WinName);
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, WinName);
    Position.MyName = QStringLiteral("Window_") + title;
    setFixedWidth(width);
    setAttribute(Qt::WA_DeleteOnClose);
    FitToText::install(*this);
}

int32_t PaletteOndes::largeurEcran()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 1024;
}

QRect PaletteOndes::availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void PaletteOndes::Constructor()
{
    Event_Open();
    const PalettePosition::Place stored = Position.lire(availableArea());
    move(stored.left, stored.top);
    resize(width(), std::max(stored.height, minimumHeight()));
    Position.ecrire({ y(), x(), height() });
    place = true;
}

// Its texts may have made it wider when it showed than when it was placed.
void PaletteOndes::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const PalettePosition::Place kept = PalettePosition::onScreen({ y(), x(), height() }, width(), availableArea());
    if (kept.left == x() && kept.top == y() && kept.height == height())
        return;
    // Kept on the screen as it is: no snapping to an edge.
    place = false;
    move(kept.left, kept.top);
    resize(width(), kept.height);
    place = true;
}

void PaletteOndes::Event_Moved()
{
    const int32_t left = Position.deplacer(y(), x(), largeurEcran());
    if (left != x())
        move(left, y());
}

void PaletteOndes::Event_Resized()
{
    Position.redimensionner(height());
}

void PaletteOndes::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (place && isVisible())
        Event_Moved();
}

void PaletteOndes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (place && isVisible())
        Event_Resized();
}

void PaletteOndes::closeEvent(QCloseEvent* event)
{
    Event_Close();
    QWidget::closeEvent(event);
}
