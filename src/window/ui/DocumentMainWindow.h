#pragma once

#include "core/View.h"
#include "window/CursorSink.h"
#include "window/WindowView.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class CanvasWidget;
class Class_Document;
class QFrame;
class QLabel;
class QToolButton;
class ScrollBarAdapter;
class Window_Document;

// The document window on screen: the two views with their scroll bars and
// rows of view controls, the split handle, the green point and the toolbar.
// Everything it shows comes from its Window_Document; every event goes
// there.
class DocumentMainWindow : public QMainWindow, public WindowView, public CursorSink {
    Q_OBJECT
public:
    explicit DocumentMainWindow(Class_Document& document);
    ~DocumentMainWindow() override;

    Window_Document& model() { return *viewModel; }
    CanvasWidget* canvasWidget(View side) const { return side == View::Schematic ? canvasL : canvasR; }

    // Hooks plugged in by the application, which the window layer cannot
    // see. Puts the application's menu bar into each new document window;
    // until the application sets it, a document window has no menu bar.
    static inline std::function<void(QMainWindow&)> installMenuBarHook;
    // The lower edge of the tool palette on the screen, which a new window
    // opens below; set by the application once the palette exists.
    static inline std::function<int32_t()> toolPaletteBottomHook;
    // Right edge of the palettes along the screen's left edge, which a new
    // window opens beside; set by the application.
    static inline std::function<int32_t()> droitePalettesHook;

    // --- WindowView ---
    void setFrame(int32_t left, int32_t top, int32_t width, int32_t height) override;
    QMargins decorations() const override { return normalDecorations; }
    int32_t menuBarHeight() const override;
    void setTitle(const QString& title) override;
    void bringToFront() override;
    void closeWindow() override;
    void layoutViews() override;
    void repaintCanvas(View side) override;
    void setZoomCaption(View side, const QString& caption) override;
    void setGridCaption(View side, const QString& caption) override;
    void setCoordinates(View side, const QString& text) override;
    void moveGreenPoint(int32_t left, int32_t top) override;
    void setViewToggles(bool board, bool schematic) override;
    void focusCanvas(View side) override;

    // --- CursorSink: the shape over both views ---
    void setCursor(CursorShape cursor) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every key reaches the window's key table; the key state itself comes
    // from the application's key tracker.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct ViewRow {
        QToolButton* coordinates = nullptr;
        QToolButton* step = nullptr;
        QToolButton* zoom = nullptr;
        QToolButton* zoomOut = nullptr;
        QToolButton* zoomIn = nullptr;
        ScrollBarAdapter* horizontal = nullptr;
        ScrollBarAdapter* vertical = nullptr;
    };

    void buildToolbar();
    void buildView(View side);
    // A toolbar button showing one of the program's pictures; its
    // description goes to the status line while the pointer is over it.
    QToolButton* toolButton(const char* name, int picture, const QString& description, int32_t left);
    void fillMenu(QToolButton& button, const char* key, bool zoom, View side);
    void placeView(View side);
    void reportFrame();
    // The screen's work area and the tool palette's lower edge, as they are
    // now, for the model.
    void readScreen();
    // Kept while the window is not maximised: a window manager may draw a
    // maximised window without borders.
    void keepDecorations();

    std::unique_ptr<Window_Document> viewModel;
    QWidget* surface = nullptr;
    CanvasWidget* canvasL = nullptr;
    CanvasWidget* canvasR = nullptr;
    std::array<ViewRow, 2> rows {};
    QToolButton* schematicTab = nullptr;
    QToolButton* boardTab = nullptr;
    QFrame* resizeGrip = nullptr;
    QFrame* greenDot = nullptr;
    bool closing = false;
    QMargins normalDecorations;
    CursorShape cursorShown = CursorShape::Aucun;
};

// Makes every document built with a window get one of these.
void installDocumentWindowFactory();
