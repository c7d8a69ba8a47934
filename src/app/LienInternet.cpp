/*
 * A label that turns a press into an opened address. Event_Open must run once the label's colour
 * and its window's title are set, since it reads both and stores the resting colour and the
 * address that the mouse events use later. Presses go through Ouvrir, which filters the address
 * before handing it to the platform.
 */
#include "LienInternet.h"

#include "core/LANGAGE.h"
#include "platform/PlatformServices.h"

#include <QMouseEvent>
#include <QUrl>

LienInternet::LienInternet(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    // A translation comes from a file.
    setTextFormat(Qt::PlainText);
}

void LienInternet::Event_Open()
{
    WinName = LANGAGE::Lang_GetWinName(window()->windowTitle());
    setText(LANGAGE::Langue(text(), WinName));
    CouleurRelache = currentColour();
    Lien = GotURL ? GotURL() : QString();
}

bool LienInternet::Ouvrir(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    // A web address needs a host and a mail address needs a path, so a bare mailto: is refused.
    const bool web = (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
    const bool mail = scheme == u"mailto" && !url.path().isEmpty();
    if (!url.isValid() || !(web || mail))
        return false;
    return PlatformServices::current().openUrl(url);
}

QColor LienInternet::currentColour() const
{
    return palette().color(QPalette::WindowText);
}

void LienInternet::setColour(const QColor& colour)
{
    QPalette shades = palette();
    shades.setColor(QPalette::WindowText, colour);
    setPalette(shades);
}

void LienInternet::enterEvent(QEnterEvent*)
{
    setColour(CouleurClique);
}

void LienInternet::leaveEvent(QEvent*)
{
    setColour(CouleurRelache);
}

// The address opens on the press itself; the press is not taken, so no
// release of it is asked for.
void LienInternet::mousePressEvent(QMouseEvent* event)
{
    setColour(CouleurClique);
    // Painted at once, so the pressed colour shows before the address is handed on.
    repaint();
    Ouvrir(Lien);
    event->ignore();
}

void LienInternet::mouseReleaseEvent(QMouseEvent*)
{
    setColour(CouleurRelache);
}
