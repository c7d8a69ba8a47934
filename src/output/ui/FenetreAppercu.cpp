#include "output/ui/FenetreAppercu.h"

#include "core/LANGAGE.h"
#include "objects/Graphics.h"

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
    void paintEvent(QPaintEvent*) override
    {
        if (!window->picture.isNull()) {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            painter.drawImage(0, 0, window->picture);
            return;
        }
        Graphics port(this);
        port.ForeColor = Qt::white;
        port.FillRect(0, 0, Cote, Cote);
        port.ForeColor = Qt::black;
        port.DrawString(window->message, 10, 50, Cote);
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
    window->afficher(picture);
    window->show();
    window->raise();
    window->Canvas1->update();
    return window;
}

FenetreAppercu::FenetreAppercu()
    : QWidget(nullptr, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(119, 119);
    Canvas1 = new Canvas(this);
    Canvas1->setGeometry(3, 3, Cote, Cote);
}

void FenetreAppercu::afficher(const QImage& shown)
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
