#pragma once

#include <QAction>

// A menu-bar item laid out in English. At every enabling of its menu it
// shows the translation of the text it had at its first enabling.
class MenuAvecTraduction : public QAction {
    Q_OBJECT
public:
    explicit MenuAvecTraduction(const QString& text, QObject* parent = nullptr);

    // The enable-menu event: runs before the menu shows and before a shortcut
    // is dispatched.
    void EnableMenu();

    bool Traduit = false;
    QString NomEnFrancais;
    QString MenuTxt = QStringLiteral("Menus");
};
