/*
 * Asks the save-changes question with a dialog built on the stack for one call: the constructor
 * lays out and translates the controls, exec blocks, and the answer comes back through
 * ButtonPressed. The buttons and Escape all go through answer, so the word is stored before the
 * dialog closes.
 */
#include "app/SaveChanges.h"

#include "core/LANGAGE.h"
#include "widgets/FitToText.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {

QPointer<SaveChanges>& shown()
{
    static QPointer<SaveChanges> dialog;
    return dialog;
}

} // namespace

QString SaveChanges::Ouvrir(const QString& name)
{
    SaveChanges dialog(name);
    // exec runs a nested event loop, so code running inside it can reach the dialog through
    // showing. The pointer is reset before the dialog goes out of scope.
    shown() = &dialog;
    dialog.exec();
    shown() = nullptr;
    return dialog.ButtonPressed;
}

SaveChanges* SaveChanges::showing()
{
    return shown();
}

// CustomizeWindowHint with only the title hint gives a title bar without a close button.
SaveChanges::SaveChanges(const QString& name)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Canvas1(new QLabel(this))
    , Texte(new QLabel(QStringLiteral("Save document ?"), this))
    , DontSave(new QPushButton(QStringLiteral("Do not save"), this))
    , Cancel(new QPushButton(QStringLiteral("Cancel"), this))
    , Save(new QPushButton(QStringLiteral("Save"), this))
{
    setModal(true);
    setFixedSize(360, 135);
    Canvas1->setGeometry(13, 13, 46, 46);
    Canvas1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The document's name is the file's.
    Texte->setTextFormat(Qt::PlainText);
    Texte->setGeometry(72, 13, 268, 39);
    Texte->setWordWrap(true);
    Texte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DontSave->setGeometry(10, 100, 130, 20);
    Cancel->setGeometry(163, 100, 81, 20);
    Save->setGeometry(256, 100, 90, 20);
    // With auto-default off, Enter triggers Save even while one of the other two buttons has the
    // focus.
    DontSave->setAutoDefault(false);
    Cancel->setAutoDefault(false);
    Save->setDefault(true);
    connect(DontSave, &QPushButton::clicked, this, [this] { answer(QStringLiteral("DonTSave")); });
    connect(Cancel, &QPushButton::clicked, this, [this] { answer(QStringLiteral("Cancel")); });
    connect(Save, &QPushButton::clicked, this, [this] { answer(QStringLiteral("Save")); });
    Event_Open();
    // The name is appended after the lookup, so the translation key stays the same for every
    // document.
    Texte->setText(
        LANGAGE::Langue(QStringLiteral("Save this document ? : "), QStringLiteral("WindowSaveChange")) + name);
    FitToText::install(*this);
}

void SaveChanges::Event_Open()
{
    DontSave->setText(LANGAGE::Langue(QStringLiteral("Do not save"), QStringLiteral("WindowSaveChange")));
    Cancel->setText(LANGAGE::Langue(QStringLiteral("Cancel"), QStringLiteral("WindowSaveChange")));
    Save->setText(LANGAGE::Langue(QStringLiteral("Save"), QStringLiteral("WindowSaveChange")));
}

void SaveChanges::answer(const QString& button)
{
    // Stored before done ends exec, because Ouvrir reads it next. The dialog code is Accepted for
    // all three answers, so only this word tells them apart.
    ButtonPressed = button;
    hide();
    done(QDialog::Accepted);
}

void SaveChanges::reject()
{
    // The inherited reject would close the dialog with ButtonPressed still empty.
    answer(QStringLiteral("Cancel"));
}
