#include "window/Window_AskText.h"

#include "core/LANGAGE.h"
#include "widgets/FitToText.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QFont fixedFont(int size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(size);
    return font;
}

} // namespace

Window_AskText::Window_AskText(QWidget* parent)
    : QDialog(parent)
    , Text_Display(new QLabel(QStringLiteral("Enter in first the bus name."), this))
    , Txt_Field(new QLineEdit(this))
    , Bouton_Cancel(new QPushButton(LANGAGE::Langue(QStringLiteral("Cancel"), QStringLiteral("WinAskTxt")), this))
    , Bouton_OK(new QPushButton(LANGAGE::Langue(QStringLiteral("OK"), QStringLiteral("WinAskTxt")), this))
{
    setFixedSize(300, 155);
    setModal(true);
    Text_Display->setTextFormat(Qt::PlainText);
    Text_Display->setGeometry(20, 12, 260, 52);
    Text_Display->setAlignment(Qt::AlignCenter);
    Text_Display->setWordWrap(true);
    Text_Display->setFont(fixedFont(14));
    Txt_Field->setGeometry(48, 76, 204, 22);
    Txt_Field->setFont(fixedFont(14));
    Bouton_Cancel->setGeometry(101, 115, 87, 20);
    Bouton_OK->setGeometry(200, 115, 80, 20);
    Bouton_OK->setDefault(true);
    Bouton_OK->setAutoDefault(true);
    Bouton_Cancel->setAutoDefault(false);
    // Keys typed before the window manager hands the dialog the keyboard go
    // to the window it blocks and are lost; a Return that followed them took
    // the empty field and the dialog went with nothing. OK and Return take
    // a typed text only, so the field shows what was lost.
    Bouton_OK->setEnabled(false);
    connect(Txt_Field, &QLineEdit::textChanged, Bouton_OK,
        [this](const QString& text) { Bouton_OK->setEnabled(!text.isEmpty()); });
    connect(Bouton_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Bouton_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    FitToText::install(*this);
}

QString Window_AskText::Ouvrir(const QString& prompt, const QString& title)
{
    Window_AskText dialog;
    dialog.Text_Display->setText(prompt);
    dialog.setWindowTitle(title);
    // Escape and the close box reject, like Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.Txt_Field->text();
}

QString Window_AskText::Service::Ouvrir(const QString& prompt, const QString& title)
{
    return Window_AskText::Ouvrir(prompt, title);
}
