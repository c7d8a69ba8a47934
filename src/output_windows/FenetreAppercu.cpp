#include "output_windows/FenetreAppercu.h"

#include "core/LANGAGE.h"
#include "objects/Graphics.h"
#include "widgets/FitToText.h"

#include <QCloseEvent>
#include <QPainter>

QPointer<FenetreAppercu> FenetreAppercu::instance;

namespace {

const QString Chapitre = QStringLiteral("FloatingWindows");

} // namespace

// Shows the backdrop picture, or the message on a cleared canvas; a click
// on it is a click on the button that lies under it.
class FenetreAppercu::Canvas : public QWidget {
public:
    explicit Canvas(FenetreAppercu* window)
        : QWidget(window)
        , window(window)
    {
    }

protected:
    // The square is drawn at its own size, then shown enlarged pixel by pixel.
    void paintEvent(QPaintEvent*) override
    {
        QImage square(Cote, Cote, QImage::Format_RGB32);
        square.fill(Qt::white);
        if (!window->picture.isNull()) {
            QPainter(&square).drawImage(0, 0, window->picture);
        } else {
            Graphics port(&square);
            port.ForeColor = Qt::black;
            port.DrawString(window->message, 10, 50, Cote);
        }
        QPainter(this).drawImage(rect(), square);
    }
    void mouseReleaseEvent(QMouseEvent*) override { window->close(); }

private:
    FenetreAppercu* window;
};

FenetreAppercu* FenetreAppercu::Instance()
{
    if (instance.isNull())
        instance = new FenetreAppercu();
    return instance;
}

FenetreAppercu* FenetreAppercu::Ouvrir(const QImage& picture)
{
    FenetreAppercu* window = Instance();
    window->setWindowTitle(LANGAGE::Langue(QStringLiteral("Preview"), Chapitre));
    window->display(picture);
    window->show();
    window->raise();
    window->Canvas1->update();
    return window;
}

bool FenetreAppercu::isUp()
{
    return !instance.isNull() && instance->isVisible();
}

FenetreAppercu::FenetreAppercu()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Cote * Echelle + 7, Cote * Echelle + 7);
    Canvas1 = new Canvas(this);
    Canvas1->setGeometry(3, 3, Cote * Echelle, Cote * Echelle);
    FitToText::install(*this);
    // Some X11 window managers give a tool window buttons to minimise and
    // maximise it; a toolbar keeps its close box only. Set once its window
    // is made, which otherwise takes the type of a tool window.
    create();
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

void FenetreAppercu::display(const QImage& shown)
{
    // Without a picture the message replaces the earlier picture, so that
    // it stays on every repaint.
    picture = shown;
    message = shown.isNull() ? LANGAGE::Langue(QStringLiteral("No preview"), Chapitre) : QString();
}

void FenetreAppercu::closeEvent(QCloseEvent* event)
{
    // Gone for the next use at once, although it is deleted later.
    if (instance == this)
        instance = nullptr;
    QWidget::closeEvent(event);
}
