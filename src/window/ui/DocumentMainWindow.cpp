/*
 * Puts one document's window on the screen and keeps it in step with its Window_Document. The
 * constructor reads the screen, makes the model, builds the toolbar and both views on one child
 * widget, then hands itself to the model as view and cursor sink. From there control runs both
 * ways: clicks, keys, moves and resizes are passed to the model, and the model calls back to lay
 * out, caption or repaint the widgets. Frame sizes are exchanged without the menu bar: setFrame
 * adds its height and reportFrame leaves it out.
 */
#include "window/ui/DocumentMainWindow.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "platform/EventLoop.h"
#include "platform/Keyboard.h"
#include "ports/DocumentWindowFactory.h"
#include "widgets/FitToText.h"
#include "widgets/Pictures.h"
#include "widgets/PlainText.h"
#include "window/Canvas_Etendu.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/ScrollBarAdapter.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace {

// Place of a side in rows: 0 for the schematic, 1 for the other view.
int rowIndex(View side)
{
    return side == View::Schematic ? 0 : 1;
}

// Object name of one side's widget: "Canvas" gives "Canvas_L" for the schematic and "Canvas_R" for
// the board.
QString named(const char* name, View side)
{
    return QString::fromLatin1(name) + (side == View::Schematic ? QStringLiteral("_L") : QStringLiteral("_R"));
}

} // namespace

DocumentMainWindow::DocumentMainWindow(Class_Document& document)
{
    // Closing must not delete the window by itself: closeWindow() does it, with deleteLater().
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(Window_Document::MinimumWidth, Window_Document::MinimumHeight);
    setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Sans_titre"));
    // The menu bar goes in before setFrame() is called below, since setFrame() adds its height to
    // the window's.
    if (installMenuBarHook)
        installMenuBarHook(*this);
    // Fills static members of Window_Document, so it can run before the model is made and placed.
    readScreen();
    viewModel = std::make_unique<Window_Document>(document);
    surface = new QWidget(this);
    setCentralWidget(surface);
    buildToolbar();
    buildView(View::Schematic);
    buildView(View::Board);
    resizeGrip = new QFrame(surface);
    resizeGrip->setObjectName(QStringLiteral("Bouton_ReSize_Window"));
    resizeGrip->setFixedSize(5, 5);
    resizeGrip->setStyleSheet(QStringLiteral("background: black; border-radius: 2px;"));
    resizeGrip->setCursor(Qt::SizeVerCursor);
    resizeGrip->installEventFilter(this);
    greenDot = new QFrame(surface);
    greenDot->setObjectName(QStringLiteral("RondVert"));
    greenDot->setFixedSize(5, 5);
    greenDot->setStyleSheet(QStringLiteral("background: #00ff00; border: 1px solid black; border-radius: 2px;"));
    // A click on the dot goes through to the widget under it.
    greenDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    greenDot->move(viewModel->greenPoint());
    viewModel->placeOnScreen();
    // The model gets its view once the widgets exist: the calls it may make from now on use them
    // without a null check.
    viewModel->setView(this);
    viewModel->setCursorSink(this);
    // cursorShown still holds Aucun here, so this call passes the same-shape test and sets the
    // pointer of both canvases.
    setCursor(CursorShape::Normal);
    for (CanvasWidget* canvas : { canvasL, canvasR })
        canvas->installEventFilter(this);
    const QRect frame = viewModel->frame();
    setFrame(frame.left(), frame.top(), frame.width(), frame.height());
    // From here on a new size of the surface reaches the model through reportFrame().
    surface->installEventFilter(this);
    setViewToggles(viewModel->Onglet_Visible(View::Board), viewModel->Onglet_Visible(View::Schematic));
    for (View side : { View::Schematic, View::Board })
        setZoomCaption(side, QString::number(viewModel->canvas(side).Zoom()));
    layoutViews();
}

// The widgets go before the model they show.
DocumentMainWindow::~DocumentMainWindow()
{
    // The sink is cleared first, so that the model cannot set the cursor of a canvas already
    // deleted.
    viewModel->setCursorSink(nullptr);
    // The surface is the Qt parent of the canvases, the buttons and the scroll bars, which go with
    // it. Canvases and scroll bars hold references into the model, so the model has to outlive
    // them.
    delete surface;
    surface = nullptr;
    viewModel.reset();
}

// Buttons are 32 wide and stand 31 apart, so that neighbours share a border. A step of 36 instead,
// as from 31 to 67 or from 129 to 165, leaves a gap between groups.
void DocumentMainWindow::buildToolbar()
{
    schematicTab = toolButton("Onglet_Schematic", 233, QString(), 0);
    boardTab = toolButton("Onglet_Routage", 234, QString(), 31);
    // A checkable button has already changed state when clicked is emitted, so isChecked() gives
    // the state asked for. Both states are sent together, whichever button was clicked.
    for (QToolButton* toggle : { schematicTab, boardTab }) {
        toggle->setCheckable(true);
        connect(toggle, &QToolButton::clicked, this,
            [this] { viewModel->MasquerCanvas(boardTab->isChecked(), schematicTab->isChecked()); });
    }
    struct Command {
        const char* name;
        int picture;
        QString description;
        int32_t left;
        void (Window_Document::*handler)();
    };
    // The -90° button calls Bouton_Rotation270, as a turn of -90° ends where one of 270° does.
    const Command commands[] = {
        { "BoutonPropri1", 180, LANGAGE::Langue(QStringLiteral("Edit properties"), QStringLiteral("WindowDocument")),
            67, &Window_Document::Bouton_Proprietes },
        { "BoutonEffacer1", 216, LANGAGE::Langue(QStringLiteral("Clear selection"), QStringLiteral("WindowDocument")),
            98, &Window_Document::Bouton_Effacer },
        { "BoutonDupliquer1", 217,
            LANGAGE::Langue(QStringLiteral("Duplicate selection"), QStringLiteral("WindowDocument")), 129,
            &Window_Document::Bouton_Dupliquer },
        { "BoutonRot901", 213,
            LANGAGE::Langue(QStringLiteral("Rotate selection of -90°"), QStringLiteral("WindowDocument")), 165,
            &Window_Document::Bouton_Rotation270 },
        { "BoutonRot2701", 214,
            LANGAGE::Langue(QStringLiteral("Rotate selection of +90°"), QStringLiteral("WindowDocument")), 196,
            &Window_Document::Bouton_Rotation90 },
        { "BoutonMiroirH1", 215, LANGAGE::Langue(QStringLiteral("Horizontal miror"), QStringLiteral("WindowDocument")),
            227, &Window_Document::Bouton_MiroirH },
        { "BoutonMiroirV1", 221, LANGAGE::Langue(QStringLiteral("Vertical miror"), QStringLiteral("WindowDocument")),
            258, &Window_Document::Bouton_MiroirV },
        { "BoutonAssocier1", 218,
            LANGAGE::Langue(QStringLiteral("Associate selection"), QStringLiteral("WindowDocument")), 294,
            &Window_Document::Bouton_Associer },
        { "BoutonDissocier1", 219,
            LANGAGE::Langue(QStringLiteral("Dissociate selection"), QStringLiteral("WindowDocument")), 325,
            &Window_Document::Bouton_Dissocier },
    };
    for (const Command& command : commands) {
        QToolButton* button = toolButton(command.name, command.picture, command.description, command.left);
        // Lets eventFilter() show the description on the status line. The two view toggles have an
        // empty description and get no filter.
        button->installEventFilter(this);
        // Copied for the lambda: the table is a local of this method, and the click comes after it
        // has returned.
        const auto handler = command.handler;
        connect(button, &QToolButton::clicked, this, [this, handler] { (viewModel.get()->*handler)(); });
    }
}

QToolButton* DocumentMainWindow::toolButton(const char* name, int picture, const QString& description, int32_t left)
{
    auto* button = new QToolButton(surface);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(Pictures::picture(picture));
    button->setIconSize(QSize(26, 26));
    button->setToolTip(PlainText::toolTip(description));
    button->setGeometry(left, 0, 32, 32);
    // A click on the button leaves the keyboard with the canvas that had it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Makes the canvas, the row of controls and the scroll bars of one side. They get their places
// later, from placeView().
void DocumentMainWindow::buildView(View side)
{
    Window_Document& window = *viewModel;
    // A reference to the member itself, so that the assignment below sets canvasL or canvasR for
    // canvasWidget() to return.
    CanvasWidget*& canvas = side == View::Schematic ? canvasL : canvasR;
    canvas = new CanvasWidget(window.canvas(side), surface);
    canvas->setObjectName(named("Canvas", side));
    ViewRow& row = rows[rowIndex(side)];
    const auto rowButton = [this, side](const char* name, const QString& caption) {
        auto* button = new QToolButton(surface);
        button->setObjectName(named(name, side));
        button->setText(caption);
        button->setFocusPolicy(Qt::NoFocus);
        QFont font = button->font();
        // The font is set before any width is measured: placeView() measures texts for these very
        // buttons.
        font.setPointSize(9);
        button->setFont(font);
        return button;
    };
    row.coordinates = rowButton("BoutonXY", QString());
    row.step = rowButton("MenuPas", LANGAGE::Langue(QStringLiteral("Pas"), QStringLiteral("WindowDocument")));
    row.zoom = rowButton("MenuZoom", LANGAGE::Langue(QStringLiteral("Zoom"), QStringLiteral("WindowDocument")));
    row.zoomOut = rowButton("BouttonZoomMoins", QString());
    row.zoomIn = rowButton("BouttonZoomPlus", QString());
    for (const auto& [button, picture] : { std::pair { row.zoomOut, 203 }, std::pair { row.zoomIn, 202 } }) {
        button->setIcon(Pictures::picture(picture));
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
    }
    fillMenu(*row.step, side == View::Schematic ? "MenuPasSCH" : "MenuPasPCB", false, side);
    fillMenu(*row.zoom, side == View::Schematic ? "MenuZoomSCH" : "MenuZoomPCB", true, side);
    connect(row.zoomOut, &QToolButton::clicked, this, [this, side] { viewModel->Zoom_Moins(side); });
    connect(row.zoomIn, &QToolButton::clicked, this, [this, side] { viewModel->Zoom_Plus(side); });
    row.horizontal = new ScrollBarAdapter(window.barH(side), Qt::Horizontal, surface);
    row.vertical = new ScrollBarAdapter(window.barV(side), Qt::Vertical, surface);
}

// Hangs a pop-up on the button, one action for each row text found under key. The text itself is
// what the model gets when a row is chosen, as a zoom or as a grid step depending on the zoom
// flag.
void DocumentMainWindow::fillMenu(QToolButton& button, const char* key, bool zoom, View side)
{
    auto* menu = new QMenu(&button);
    for (const QString& entry : Window_Document::menuRows(QString::fromLatin1(key))) {
        menu->addAction(entry, this, [this, entry, zoom, side] {
            if (zoom)
                viewModel->ChoisirZoom(entry, side);
            else
                viewModel->ChoisirPas(entry, side);
        });
    }
    button.setMenu(menu);
    // The menu opens on the press itself; the button needs no clicked handler.
    button.setPopupMode(QToolButton::InstantPopup);
    FitToText::captionFromRows(button);
}

// The height given leaves out the menu bar: 600 with a bar of 22 makes a window 622 high, whose
// surface is 600 again. A maximised window goes back to normal first, so that the geometry applies
// to an ordinary window.
void DocumentMainWindow::setFrame(int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (isMaximized())
        showNormal();
    setGeometry(left, top, width, height + menuBarHeight());
}

int32_t DocumentMainWindow::menuBarHeight() const
{
    // The size hint, not the present height, because the constructor needs the value before the
    // window has been laid out.
    return menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
}

void DocumentMainWindow::readScreen()
{
    // With no primary screen the area read before stays.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        Window_Document::screenArea = screen->availableGeometry();
    Window_Document::paletteBottom = toolPaletteBottomHook ? toolPaletteBottomHook() : 0;
}

void DocumentMainWindow::keepDecorations()
{
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    // Borders are the distances between the outer and the inner rectangle: an outer corner at
    // (100, 100) and an inner one at (108, 130) give 8 on the left and 30 on top. While the two
    // rectangles are equal no border is known, and the margins kept before stay.
    if (!isMaximized() && !isFullScreen() && outer != inner)
        normalDecorations = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void DocumentMainWindow::setTitle(const QString& title)
{
    setWindowTitle(title);
}

// The palettes along the left edge may have grown for the document's layer
// names since the window was placed: it opens beside them. The keys go to the
// canvas of the view worked in, not to a control.
void DocumentMainWindow::bringToFront()
{
    // A window not yet shown moves right and never left: with palettes reaching to 90, one at 40
    // goes to 90 and one at 120 stays. A window already on screen keeps the place the user gave
    // it.
    if (!isVisible() && droitePalettesHook && droitePalettesHook() > x())
        move(droitePalettesHook(), y());
    show();
    raise();
    if (!isActiveWindow())
        activateWindow();
    focusCanvas(viewModel->CoteActif());
}

void DocumentMainWindow::closeWindow()
{
    if (closing)
        return;
    // Set before hide(), so that events caused by the closing neither activate the model nor
    // report a frame to it.
    closing = true;
    hide();
    // The call may come from one of the window's own event handlers, so the deletion waits for the
    // event loop.
    deleteLater();
}

void DocumentMainWindow::layoutViews()
{
    placeView(View::Schematic);
    placeView(View::Board);
    const Window_Document& window = *viewModel;
    // In a frame 800 wide with its split line at 300 the handle goes to (790, 289). The handle and
    // the dot are raised because they lie over the views' widgets.
    resizeGrip->move(window.frame().width() - 10, window.splitLine() - 11);
    resizeGrip->raise();
    greenDot->raise();
}

// Lays out one view, also when it is hidden: its widgets then get their geometry and are made
// invisible.
void DocumentMainWindow::placeView(View side)
{
    const Window_Document& window = *viewModel;
    const bool visible = window.Onglet_Visible(side);
    const QRect area = window.canvasRect(side);
    const int32_t rowTop = window.rowTop(side);
    const int32_t right = window.frame().width() - Window_Document::LargeurAscenseur;
    CanvasWidget* canvas = canvasWidget(side);
    canvas->setGeometry(area);
    ViewRow& row = rows[rowIndex(side)];
    row.vertical->setGeometry(right, area.top(), Window_Document::LargeurAscenseur, area.height());
    // Each button keeps its laid-out width unless the font needs more for
    // what it may show: a far point in each form of the read-out, any row of
    // its pop-up, the largest zoom. The read-out's width does not follow its
    // text, so that the buttons beside it stay where they are.
    int32_t coordinates = 93;
    for (const QString& text : Window_Document::widestCoordinates())
        coordinates = std::max(coordinates, FitToText::widthFor(*row.coordinates, text));
    const int32_t step = std::max(45, FitToText::captionWidth(*row.step));
    const int32_t zoom = std::max({ 45, FitToText::captionWidth(*row.zoom),
        FitToText::widthFor(*row.zoom, QString::number(Canvas_Etendu::ZoomMax)) });
    // Each button starts on the last pixel of the one before, for a shared border. With the least
    // widths, 93, 45 and 45, the step button starts at 92, the zoom button at 136, the minus at
    // 180, the plus at 194 and the scroll bar at 208.
    const int32_t stepLeft = coordinates - 1;
    const int32_t zoomLeft = stepLeft + step - 1;
    const int32_t zoomOutLeft = zoomLeft + zoom - 1;
    const int32_t barLeft = zoomOutLeft + 28;
    row.coordinates->setGeometry(0, rowTop, coordinates, 16);
    row.step->setGeometry(stepLeft, rowTop, step, 16);
    row.zoom->setGeometry(zoomLeft, rowTop, zoom, 16);
    row.zoomOut->setGeometry(zoomOutLeft, rowTop, 16, 16);
    row.zoomIn->setGeometry(zoomOutLeft + 14, rowTop, 16, 16);
    // In a narrow window the buttons can reach past the vertical bar; the width is then 0 rather
    // than negative.
    row.horizontal->setGeometry(barLeft, rowTop, std::max(right - barLeft, 0), 16);
    for (QWidget* control : std::initializer_list<QWidget*> {
             canvas, row.vertical, row.coordinates, row.step, row.zoom, row.zoomOut, row.zoomIn, row.horizontal })
        control->setVisible(visible);
}

void DocumentMainWindow::repaintCanvas(View side)
{
    // Asks for a repaint without drawing at once, so several requests in a row can end in one
    // paint.
    canvasWidget(side)->update();
}

void DocumentMainWindow::setZoomCaption(View side, const QString& caption)
{
    // No new layout is needed: placeView() has left room for the largest zoom.
    rows[rowIndex(side)].zoom->setText(caption);
}

void DocumentMainWindow::setGridCaption(View side, const QString& caption)
{
    rows[rowIndex(side)].step->setText(caption);
}

void DocumentMainWindow::setCoordinates(View side, const QString& text)
{
    QToolButton* coordinates = rows[rowIndex(side)].coordinates;
    coordinates->setText(text);
    // Lays the row out again when the text no longer fits. placeView() then measures
    // widestCoordinates() anew, not this text.
    if (FitToText::widthFor(*coordinates, text) > coordinates->width())
        placeView(side);
}

void DocumentMainWindow::moveGreenPoint(int32_t left, int32_t top)
{
    greenDot->move(left, top);
}

void DocumentMainWindow::setViewToggles(bool board, bool schematic)
{
    // setChecked() does not emit clicked, so setting the toggles from the model does not call
    // MasquerCanvas() again.
    boardTab->setChecked(board);
    schematicTab->setChecked(schematic);
}

void DocumentMainWindow::focusCanvas(View side)
{
    canvasWidget(side)->setFocus(Qt::MouseFocusReason);
}

bool DocumentMainWindow::event(QEvent* event)
{
    // The hold lasts for the model's call alone and is released before the base class handles the
    // event. A window being closed no longer activates its model.
    if (event->type() == QEvent::WindowActivate && !closing) {
        // Qt is handing the keyboard over from the window in front before:
        // that one must not be deleted by events run while this one draws.
        const EventLoop::HoldEvents hold;
        viewModel->Event_Activate();
    }
    return QMainWindow::event(event);
}

void DocumentMainWindow::closeEvent(QCloseEvent* event)
{
    // Event_CancelClose() returning true keeps the window open. Once closing is set the model is
    // not asked again, and closeWindow() returns at once.
    if (closing || !viewModel->Event_CancelClose()) {
        event->accept();
        closeWindow();
        return;
    }
    event->ignore();
}

void DocumentMainWindow::keyPressEvent(QKeyEvent* event)
{
    viewModel->Event_KeyDown(Keyboard::codeOfEvent(*event));
    QMainWindow::keyPressEvent(event);
}

void DocumentMainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMaximized()) {
        // The work area may have changed since the window was made, so it is read again before the
        // model handles the maximising.
        readScreen();
        viewModel->Event_Maximize();
    }
    QMainWindow::changeEvent(event);
}

void DocumentMainWindow::moveEvent(QMoveEvent* event)
{
    keepDecorations();
    // The position of the content, without the borders, as setFrame() takes it.
    viewModel->Event_Moved(geometry().x(), geometry().y());
    QMainWindow::moveEvent(event);
}

// Tells the model the position of the window but the size of the surface, which leaves out the
// menu bar that setFrame() adds.
void DocumentMainWindow::reportFrame()
{
    if (closing)
        return;
    keepDecorations();
    viewModel->Event_Resized(geometry().x(), geometry().y(), surface->width(), surface->height());
}

// The window keeps no tool cursor of its own: the normal pointer then.
void DocumentMainWindow::setCursor(CursorShape cursor)
{
    if (cursor == CursorShape::Aucun)
        cursor = CursorShape::Normal;
    // Compared after Aucun has become Normal, so asking for either of them in turn sets nothing
    // anew.
    if (cursor == cursorShown)
        return;
    cursorShown = cursor;
    for (CanvasWidget* canvas : { canvasL, canvasR })
        canvas->setCursor(Pictures::cursor(static_cast<int>(cursor)));
}

// Sees the events of the canvases, command buttons, surface and split handle before they do. Only
// presses and moves on the handle are used up here; the others go on to their widget, so a canvas
// still handles its own mouse moves.
bool DocumentMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == canvasL || watched == canvasR) && event->type() == QEvent::MouseMove)
        viewModel->Event_MouseMove();
    if (auto* button = qobject_cast<QToolButton*>(watched); button != nullptr && event->type() == QEvent::Enter)
        MethodesGlobales::Message(button->toolTip());
    else if (button != nullptr && event->type() == QEvent::Leave)
        MethodesGlobales::MessageEffacer();
    if (watched == surface && event->type() == QEvent::Paint) {
        // White painted here, not through a palette of its own: the style's
        // pixmap cache keys its pieces by palette, and a palette made for
        // each window would fill the cache with every window's buttons.
        QPainter(surface).fillRect(surface->rect(), Qt::white);
    } else if (watched == surface && event->type() == QEvent::Resize) {
        reportFrame();
    } else if (watched == resizeGrip && event->type() == QEvent::MouseButtonPress) {
        viewModel->Poignee_MouseDown(surface->mapFromGlobal(QCursor::pos()).y());
        return true;
    } else if (watched == resizeGrip && event->type() == QEvent::MouseMove) {
        // The handle moves along with the split, so a height within it would shift during the
        // drag; the surface gives a fixed origin. The handle has no mouse tracking, so moves
        // arrive only while a button is held.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        viewModel->Poignee_MouseDrag(resizeGrip->mapTo(surface, mouse->position().toPoint()).y());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void installDocumentWindowFactory()
{
    // The caller gets the model, not the widget. The window has no parent and is not deleted by
    // the factory: it lives until closeWindow() posts its deletion.
    DocumentWindowFactory::install([](Class_Document& document) -> DocumentWindow* {
        auto* window = new DocumentMainWindow(document);
        return &window->model();
    });
}
