#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

class CreditMaster;
class LienInternet;
class QFrame;
class QLabel;
class QPushButton;

// The About window: artwork, a link to the web page, a link to mail the
// support address and the language's credits scrolling through a band.
class FenetreAPropos : public QDialog {
    Q_OBJECT
public:
    explicit FenetreAPropos(QWidget* parent = nullptr);

    // Builds a new window and shows it modally; returns once it is closed.
    static void Montrer();
    // The window shown by Montrer, while it is shown.
    static FenetreAPropos* instance();

    static constexpr char PageWeb[] = "https://example.org/ondes";
    static QString LienURL_GotURL();
    static QString LienMail_GotURL();
    void Timer_Pour_Cadre_Action();

    QString WinName = QStringLiteral("WindowAbout");
    QLabel* ImageWell1;
    LienInternet* LienURL;
    LienInternet* LienMail;
    QFrame* Rectangle1;
    CreditMaster* cadre_credis;
    QTimer Timer_Pour_Cadre;
    QPushButton* PushButton1;

private:
    static QString readCredits();
};
