/*
 * Lets the user pick a language by listing the data folder's language folders in a pop-up and
 * storing the chosen row's text in Variables::FichierLangue. The function handed to LANGAGE runs
 * the dialog until it closes, then deletes it. The rows are read from disk when the dialog is
 * shown. OK stores the choice before closing; any other way of closing leaves the variable as it
 * was.
 */
#include "widgets/FenetreLangage.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "widgets/FitToText.h"
#include "platform/Files.h"

#include <QApplication>
#include <QShowEvent>

QPointer<FenetreLangage> FenetreLangage::theWindow;

namespace {

const QString noLanguage = QStringLiteral("<none>");

bool holdsLanguageFile(const QString& folder)
{
    const QString file = Files::childPath(folder + u'/', QStringLiteral("Ondes_Lang.txt"));
    return Files::isFolder(folder) && Files::exists(file) && !Files::isFolder(file);
}

} // namespace

FenetreLangage* FenetreLangage::instance()
{
    if (!theWindow)
        theWindow = new FenetreLangage();
    return theWindow;
}

void FenetreLangage::installAsLanguageChooser()
{
    LANGAGE::setLanguageChooser([] {
        FenetreLangage* window = instance();
        window->exec();
        // Deleting the dialog clears theWindow, a QPointer, so the next instance() builds a new
        // one instead of returning a dangling pointer.
        delete window;
    });
}

FenetreLangage::FenetreLangage()
    : MenuLangage(new QComboBox(this))
    , OKBoutton(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Choose your language :"));
    setModal(true);
    setFixedSize(300, 117);
    QFont font = this->font();
    font.setPointSize(12);
    MenuLangage->setFont(font);
    MenuLangage->setGeometry(41, 29, 218, 20);
    OKBoutton->setFont(font);
    OKBoutton->setGeometry(116, 77, 69, 20);
    OKBoutton->setDefault(true);
    connect(OKBoutton, &QPushButton::clicked, this, &FenetreLangage::OKBoutton_Action);
    FitToText::install(*this);
}

void FenetreLangage::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, as when a minimized window is restored;
    // refilling the rows then would lose the user's pick.
    if (!event->spontaneous())
        Event_Open();
    QDialog::showEvent(event);
}

// One row per folder of the data folder that holds a language file, in the
// order of the listing, then the row for no language.
void FenetreLangage::Event_Open()
{
    MenuLangage->clear();
    const QString data = Files::dataFolder();
    if (Files::isFolder(data)) {
        for (const QString& name : Files::listFolder(data)) {
            if (holdsLanguageFile(data + name))
                MenuLangage->addItem(name);
        }
    }
    MenuLangage->addItem(noLanguage);
    MenuLangage->setCurrentIndex(0);
}

void FenetreLangage::OKBoutton_Action()
{
    const QString chosen = MenuLangage->currentText();
    if (chosen.isEmpty()) {
        QApplication::beep();
        return;
    }
    Variables::FichierLangue = chosen;
    accept();
}
