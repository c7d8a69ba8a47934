#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

// The small framed square that shows one colour setting; a click opens the
// colour picker on it, and a confirmed colour is shown at once and announced.
class ChoixCouleur : public QWidget {
    Q_OBJECT
public:
    explicit ChoixCouleur(QWidget* parent = nullptr);

    // Setting it announces nothing and does not redraw.
    QColor Couleur = QColor(0, 0, 0);

    // Test seam, empty in the program: answers for the system's colour
    // picker (the starting colour and the prompt give the confirmed colour,
    // or nothing when cancelled), which a test cannot click through.
    static inline std::function<std::optional<QColor>(const QColor&, const QString&)> chooseForTests;

signals:
    void ChangeCouleur(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
