#pragma once

#include <QMainWindow>

// A small window of the application that carries the menu bar, so the
// application's commands are reachable while no document window is open.
// Closing it is the Quit command.
class FenetreApplication : public QMainWindow {
    Q_OBJECT
public:
    FenetreApplication();

    // The one window, created on first use.
    static FenetreApplication* instance();

protected:
    void closeEvent(QCloseEvent* event) override;
};
