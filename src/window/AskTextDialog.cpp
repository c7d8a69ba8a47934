/*
 * Holds one dialog pointer for the program and sends askUser() through it. The pointer is not
 * owned: whoever installed a dialog must replace it before destroying it.
 */
#include "window/AskTextDialog.h"

namespace {

AskTextDialog*& installed()
{
    static AskTextDialog* dialog = nullptr;
    return dialog;
}

} // namespace

AskTextDialog* AskTextDialog::current()
{
    return installed();
}

void AskTextDialog::install(AskTextDialog* dialog)
{
    installed() = dialog;
}

QString AskTextDialog::askUser(const QString& prompt, const QString& title)
{
    AskTextDialog* dialog = installed();
    return dialog != nullptr ? dialog->Ouvrir(prompt, title) : QString();
}
