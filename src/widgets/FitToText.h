#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QAbstractItemView;
class QLineEdit;
class QToolButton;
class QWidget;

// Windows are laid out in pixels made for another platform's fonts. Where
// this platform's font draws a text wider or taller than its control, the
// control grows to fit, measured with its font; the controls beside it and
// below it move over by as much, and the group boxes, pages, tab panels
// around it and the window grow with it. Controls whose texts fit keep their
// place and size. A list gets room for a few rows and for its widest row;
// a pop-up button for its widest row.
class FitToText : public QObject {
    Q_OBJECT
public:
    // Fits the window each time it is shown, once its controls have
    // translated their texts.
    static void install(QWidget& window);
    // Fits the window now: after its texts or lists changed while it shows.
    static void fit(QWidget& window);

    // The size the control needs to show its texts whole: at least its own.
    static QSize sizeFor(const QWidget& control);
    // The width the control needs to show that text whole.
    static int widthFor(const QWidget& control, const QString& text);
    // The width it needs for the widest caption it may show (a pop-up
    // button's rows too); 0 without a caption.
    static int captionWidth(const QWidget& control);

    // What a button shows of its caption: "&" marks a shortcut letter.
    static QString shownText(const QString& caption);

    // The pop-up button's caption is the row chosen last: the button gets
    // room for the widest row.
    static void captionFromRows(QToolButton& button);

    // Shows a path elided in its middle to the field's width, again at each
    // resize, the whole path in the field's tooltip.
    static void showPath(QLineEdit& field, const QString& path);

    // The rows a list shows at least.
    static constexpr int ListRows = 4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
