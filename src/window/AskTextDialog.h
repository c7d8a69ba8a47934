#pragma once

#include <QString>

// The modal prompt for one line of text. The application installs the real
// dialog; tests install their answers. Without one, every prompt is
// cancelled.
class AskTextDialog {
public:
    virtual ~AskTextDialog() = default;
    // The typed text, or "" when the prompt was cancelled or left empty. The
    // prompt and title are shown as given: the caller translates them.
    virtual QString Ouvrir(const QString& prompt, const QString& title) = 0;

    // nullptr when none is installed.
    static AskTextDialog* current();
    static void install(AskTextDialog* dialog);
    // Asks through the installed dialog; "" without one.
    static QString askUser(const QString& prompt, const QString& title);
};
