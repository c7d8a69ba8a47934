#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The modal question asked before a modified document closes: Save, Do not
// save or Cancel. Every question starts from a fresh dialog.
class SaveChanges : public QDialog {
    Q_OBJECT
public:
    // Shows the question for the document of that name and answers "Save",
    // "DonTSave" or "Cancel" once the user has chosen.
    static QString Ouvrir(const QString& name);

    QString ButtonPressed;
    const QString WinName = QStringLiteral("WindowSaveChange");

    QLabel* Canvas1;
    QLabel* Texte;
    QPushButton* DontSave;
    QPushButton* Cancel;
    QPushButton* Save;

    // The dialog being shown, for the tests that answer it.
    static SaveChanges* showing();

protected:
    // Escape answers Cancel; there is no other way out but the buttons.
    void reject() override;

private:
    explicit SaveChanges(const QString& name);
    void Event_Open();
    void answer(const QString& button);
};
