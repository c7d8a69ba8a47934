/*
 * A small main window with the shared menu bar and a centred label, whose close request is turned
 * into the menu's quit command.
 */
#include "app/FenetreApplication.h"

#include "app/Menu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

FenetreApplication::FenetreApplication()
{
    setWindowTitle(QStringLiteral("Ondes"));
    setMenuBar(Menu::shared().buildMenuBar(this));
    auto* label = new QLabel(QStringLiteral("Ondes"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(360, 80);
}

FenetreApplication* FenetreApplication::instance()
{
    static QPointer<FenetreApplication> window;
    // The pointer clears itself when the window is deleted, so a later call builds a new one.
    if (window.isNull())
        window = new FenetreApplication;
    return window;
}

void FenetreApplication::closeEvent(QCloseEvent* event)
{
    // The quit ends the event loop; a cancelled quit keeps the window.
    event->ignore();
    Menu::shared().trigger(QStringLiteral("FichierQuitter"), 0);
}
