#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The error window: one report at a time, refilled by each new report while
// it is open. Fatal reports offer only Quit, the others only OK.
class FenetreErreur : public QDialog {
    Q_OBJECT

public:
    // The one window, created and shown when none is open.
    static FenetreErreur* instance();
    // The open window, or nullptr.
    static FenetreErreur* openWindow();
    // Makes MethodesGlobales::Erreur show its reports in this window.
    static void install();

    // Fills the window for one report.
    void fill(const QString& text, int level);
    int ordreErreur() const { return OrdreErreur; }

    void BoutonQuitter_Action();
    void OKBouton_Action();

protected:
    // Escape answers OK when OK is offered; a fatal report waits for Quit.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    FenetreErreur();
    QString translated(const QString& text) const;
    void showText(const QString& text);
    void showButton(QPushButton* button);

    int OrdreErreur = 0;
    const QString WindowName = QStringLiteral("ErrorWindow");
    QLabel* ZImage;
    QLabel* Texte;
    QPushButton* BoutonQuitter;
    QPushButton* OKBouton;
};
