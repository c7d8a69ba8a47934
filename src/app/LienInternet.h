#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>

// A label that behaves as a hyperlink: translated caption, black while the
// pointer is over it or presses it, and a press opens its address.
class LienInternet : public QLabel {
    Q_OBJECT
public:
    explicit LienInternet(const QString& caption, QWidget* parent = nullptr);

    // Asked once, when the label opens, for the address it stands for.
    std::function<QString()> GotURL;

    // Translates the caption in its window's chapter, keeps the layout's
    // colour and fetches the address.
    void Event_Open();

    // Hands only http, https and mailto addresses to the system; anything
    // else does nothing. Answers whether the address was handed on.
    static bool Ouvrir(const QString& address);

    QColor currentColour() const;

    QString Lien;
    QColor CouleurClique { 0, 0, 0 };
    QColor CouleurRelache;
    QString WinName;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(const QColor& colour);
};
