#include "palettes/PaletteKeyboard.h"

#include "palettes/Palette.h"
#include "window/CurrentWindow.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb) && defined(ONDES_XCB)
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace {

// Qt writes the type of a shown window anew from its new flags, a tool
// window's, and its Motif hints after it. A window manager that reads the
// type again only when those hints change (openbox) may read the tool
// window's before the palette's own is set back, and keep it, with buttons
// to minimise and maximise the palette. The hints written again as they
// are, once the palette's type is back, have it read that one last.
void hintsChanged(const QWidget& window)
{
#if QT_CONFIG(xcb) && defined(ONDES_XCB)
    // Other platforms may answer for X11 too, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr)
        return;
    static constexpr char Name[] = "_MOTIF_WM_HINTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof Name - 1, Name), nullptr), &std::free);
    if (atom == nullptr || atom->atom == XCB_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> hints(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom->atom, atom->atom, 0, 5), nullptr),
        &std::free);
    if (hints == nullptr || hints->format != 32 || hints->value_len == 0)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32, hints->value_len,
        xcb_get_property_value(hints.get()));
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

// Both the widget's own flags and those of its window on the screen, which
// follow the change at once where the window is already shown; nothing is
// written when nothing changes.
void setTakesFocus(QWidget& window, bool takes)
{
    const Qt::WindowFlags flags = window.windowFlags().setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    if (flags != window.windowFlags())
        window.overrideWindowFlags(flags);
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->flags().testFlag(Qt::WindowDoesNotAcceptFocus) != takes)
        return;
    handle->setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    if (window.testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) {
        window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
        window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
        hintsChanged(window);
    }
}

DocumentMainWindow* documentInFront()
{
    const Window_Document* current = Variables::CurrentWindow;
    if (current == nullptr)
        return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* document = qobject_cast<DocumentMainWindow*>(window);
        if (document != nullptr && &document->model() == current && document->isVisible())
            return document;
    }
    return nullptr;
}

bool isTextField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr;
}

} // namespace

PaletteKeyboard& PaletteKeyboard::shared()
{
    static PaletteKeyboard keyboard;
    return keyboard;
}

void PaletteKeyboard::install(QWidget& palette, std::function<bool()> takesKeyboard)
{
    PaletteKeyboard& keyboard = shared();
    keyboard.palettes.emplace_back(&palette, std::move(takesKeyboard));
    connect(&palette, &QObject::destroyed, &keyboard, [&keyboard](QObject* gone) {
        std::erase_if(keyboard.palettes, [gone](const auto& known) { return known.first == gone; });
    });
    palette.installEventFilter(&keyboard);
    update(palette);
}

const PaletteKeyboard::Rule* PaletteKeyboard::ruleOf(const QObject* palette) const
{
    const auto found
        = std::find_if(palettes.begin(), palettes.end(), [&](const auto& known) { return known.first == palette; });
    return found != palettes.end() ? &found->second : nullptr;
}

bool PaletteKeyboard::takesKeyboard(const QWidget& palette) const
{
    const Rule* rule = ruleOf(&palette);
    return rule != nullptr && *rule && (*rule)();
}

void PaletteKeyboard::update(QWidget& palette)
{
    setTakesFocus(palette, shared().takesKeyboard(palette));
}

void PaletteKeyboard::take(QWidget& field)
{
    QWidget* palette = field.window();
    setTakesFocus(*palette, true);
    palette->activateWindow();
    field.setFocus(Qt::MouseFocusReason);
}

void PaletteKeyboard::giveBack()
{
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && shared().ruleOf(active) != nullptr)
        update(*active);
    if (DocumentMainWindow* document = documentInFront()) {
        document->activateWindow();
        document->focusCanvas(document->model().CoteActif());
    } else if (Palette* tools = Palette::existing(); tools != nullptr && shared().takesKeyboard(*tools)) {
        tools->activateWindow();
    }
}

bool PaletteKeyboard::forward(const QKeyEvent& event)
{
    DocumentMainWindow* document = documentInFront();
    if (document == nullptr)
        return false;
    giveBack();
    QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat(), event.count());
    QCoreApplication::sendEvent(document->canvasWidget(document->model().CoteActif()), &copy);
    return true;
}

void PaletteKeyboard::prepare(QWidget& palette)
{
    for (QWidget* control : palette.findChildren<QWidget*>()) {
        if (isTextField(control))
            control->installEventFilter(this);
        else
            control->setFocusPolicy(Qt::NoFocus);
    }
}

bool PaletteKeyboard::fieldEvent(QWidget& field, QEvent& event)
{
    if (event.type() == QEvent::MouseButtonPress && !field.window()->isActiveWindow()) {
        take(field);
    } else if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent&>(event).key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The field takes its value first, and the palette keeps what
            // the field lets go of this key.
            QTimer::singleShot(0, this, &PaletteKeyboard::giveBack);
        } else if (key == Qt::Key_Escape) {
            giveBack();
            return true;
        }
    }
    return false;
}

bool PaletteKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    if (!widget->isWindow())
        return fieldEvent(*widget, *event);
    switch (event->type()) {
    case QEvent::Show:
        prepare(*widget);
        break;
    case QEvent::WindowDeactivate:
        update(*widget);
        break;
    case QEvent::KeyPress:
        // While it takes the keyboard for a text field, a key the field
        // lets go of stays with the palette.
        if (widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            return forward(static_cast<QKeyEvent&>(*event));
        break;
    default:
        break;
    }
    return false;
}
