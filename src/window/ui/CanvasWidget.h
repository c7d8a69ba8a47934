#pragma once

#include <QWidget>

class Canvas_Etendu;

// The widget of one view: shows the canvas's backdrop with the overlay on
// top, and hands the mouse to the canvas model.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(Canvas_Etendu& canvas, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void press(QMouseEvent* event);

    Canvas_Etendu& canvas;
    // Whether the press asked for its drag and release.
    bool following = false;
};
