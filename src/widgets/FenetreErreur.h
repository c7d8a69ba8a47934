#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The error window: one report at a time. Reports made while it is open
// wait and are shown in turn, each in a fresh window once the one before is
// answered; a fatal report is shown at once. Fatal reports offer only Quit,
// the others only OK.
class FenetreErreur : public QDialog {
    Q_OBJECT

public:
    // The one window, created and shown when none is open.
    static FenetreErreur* instance();
    // The open window, or nullptr.
    static FenetreErreur* openWindow();
    // Makes MethodesGlobales::Erreur show its reports in this window.
    static void install();
    // Shows the report now, or after those already waiting.
    static void report(const QString& text, int level);

    // Fills the window for one report.
    void fill(const QString& text, int level);
    int errorOrder() const { return OrdreErreur; }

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
    QString Shown; // the report as made, before translation and layout
    const QString WindowName = QStringLiteral("ErrorWindow");
    QLabel* ZImage;
    QLabel* Texte;
    QPushButton* BoutonQuitter;
    QPushButton* OKBouton;
};
