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

namespace {

// Both the widget's own flags and those of its window on the screen, which
// follow the change at once where the window is already shown.
void setTakesFocus(QWidget& window, bool takes)
{
    window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowDoesNotAcceptFocus, !takes));
    QWindow* handle = window.windowHandle();
    if (handle == nullptr)
        return;
    handle->setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    // New flags give the window its default type again, and some window
    // managers a button to minimise it: the type it asked for is set anew.
    if (window.testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) {
        window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
        window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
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
    } else if (Palette* tools = Palette::existante(); tools != nullptr && shared().takesKeyboard(*tools)) {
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
