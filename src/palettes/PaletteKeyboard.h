#pragma once

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

// The keyboard stays with the document window in front. The palettes and
// the tool palette refuse it, so that a click on a button or a list of
// theirs leaves it where it was, and their buttons and lists never take the
// focus. A palette takes it only while one of its text fields is typed
// into: a click in the field takes it, Return or Escape gives it back, and
// so does another window taking it. A key that reaches a palette all the
// same goes on to the document window.
class PaletteKeyboard : public QObject {
public:
    // The palette refuses the keyboard, unless its rule says that it takes
    // it now (the tool palette while no document is open). Called before
    // the palette first shows.
    static void install(QWidget& palette, std::function<bool()> takesKeyboard = {});
    // The palette follows its rule again, the state it looks at having
    // changed.
    static void update(QWidget& palette);
    // The palette of the field takes the keyboard for it.
    static void take(QWidget& field);
    // The keyboard goes back to the document window in front, or to the
    // tool palette when no document is open.
    static void giveBack();

private:
    PaletteKeyboard() = default;
    static PaletteKeyboard& shared();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The palette shows: its controls other than text fields take no focus,
    // and a click in a text field takes the keyboard.
    void prepare(QWidget& palette);
    bool fieldEvent(QWidget& field, QEvent& event);
    // A key that reached the palette outside its text fields goes to the
    // document window with the keyboard; false when there is none.
    static bool forward(const QKeyEvent& event);
    using Rule = std::function<bool()>;
    // nullptr for a window that is no palette.
    const Rule* ruleOf(const QObject* palette) const;
    bool takesKeyboard(const QWidget& palette) const;

    std::vector<std::pair<const QObject*, Rule>> palettes;
};
