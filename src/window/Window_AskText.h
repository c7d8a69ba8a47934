#pragma once

#include "window/AskTextDialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The modal prompt for one line of text: OK (Return, Enter) gives the text
// as typed, and waits for one while the field is empty; Cancel, Escape and
// the close box give "". Each prompt is a new dialog, so every call starts
// with an empty field.
class Window_AskText : public QDialog {
    Q_OBJECT

public:
    explicit Window_AskText(QWidget* parent = nullptr);

    // Shows the dialog modally and answers the typed text or "".
    static QString Ouvrir(const QString& prompt, const QString& title);

    // The dialog as the tool engine and the palettes ask it; the application
    // installs it with AskTextDialog::install.
    class Service : public AskTextDialog {
    public:
        QString Ouvrir(const QString& prompt, const QString& title) override;
    };

    QLabel* Text_Display;
    QLineEdit* Txt_Field;
    QPushButton* Bouton_Cancel;
    QPushButton* Bouton_OK;

    inline static const QString WinName = QStringLiteral("WinAskTxt");
};
