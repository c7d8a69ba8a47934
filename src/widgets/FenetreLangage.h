#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

// The modal dialog in which the user picks the language folder at the first
// start. No language is loaded while it shows, so its texts stay English.
class FenetreLangage : public QDialog {
    Q_OBJECT
public:
    // The one window, created when none exists.
    static FenetreLangage* instance();
    // Makes the language loader show this window when no language was chosen.
    static void installAsLanguageChooser();

    void Event_Open();
    void OKBoutton_Action();

    QComboBox* MenuLangage;
    QPushButton* OKBoutton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    FenetreLangage();

    static QPointer<FenetreLangage> theWindow;
};
