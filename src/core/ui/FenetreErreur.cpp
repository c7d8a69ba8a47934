/*
 * Shows error reports in a single application-modal window. install() registers a display whose
 * show() fetches the window through instance(), creating it if needed, and passes the report to
 * fill(), which sets the title, picture, text and button by level. The level kept in OrdreErreur
 * then decides how the window may be left: level 1 only by quitting the program, the others by OK,
 * Escape or the close box.
 */
#include "core/ui/FenetreErreur.h"

#include "core/ErrorDisplay.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/ui/Icones.h"
#include "platform/PlatformServices.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The QPointer becomes null when the window is deleted, so instance() makes a new window instead
// of returning a dead one.
QPointer<FenetreErreur>& current()
{
    static QPointer<FenetreErreur> window;
    return window;
}

class WindowDisplay : public ErrorDisplay {
public:
    void show(const QString& text, int level) override { FenetreErreur::instance()->fill(text, level); }
};

QString address()
{
    return QString::fromLatin1(MethodesGlobales::ReportAddress);
}

} // namespace

FenetreErreur* FenetreErreur::instance()
{
    if (current().isNull()) {
        // Stored before show(), so that a report raised while the window is being shown finds it
        // and does not make a second.
        current() = new FenetreErreur;
        current()->show();
    }
    return current();
}

FenetreErreur* FenetreErreur::openWindow()
{
    return current();
}

void FenetreErreur::install()
{
    // Static, so that the address handed over stays valid after this function returns.
    static WindowDisplay display;
    ErrorDisplay::install(&display);
}

FenetreErreur::FenetreErreur()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ZImage(new QLabel(this))
    , Texte(new QLabel(this))
    , BoutonQuitter(new QPushButton(QStringLiteral("Quit"), this))
    , OKBouton(new QPushButton(QStringLiteral("OK"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Fatal Error !"));
    setFixedSize(427, 109);

    ZImage->setObjectName(QStringLiteral("ZImage"));
    ZImage->setGeometry(2, 2, 106, 106);
    ZImage->setAlignment(Qt::AlignCenter);
    ZImage->setPixmap(IconeMessage());

    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setGeometry(118, 12, 284, 53);
    Texte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Texte->setWordWrap(true);
    QFont font = Texte->font();
    font.setPointSize(12);
    Texte->setFont(font);
    Texte->setText(QStringLiteral("Sorry, a very important error occured ! Please report it to "));

    BoutonQuitter->setObjectName(QStringLiteral("BoutonQuitter"));
    BoutonQuitter->setGeometry(179, 77, 69, 20);
    OKBouton->setObjectName(QStringLiteral("OKBouton"));
    OKBouton->setGeometry(347, 77, 69, 20);
    connect(BoutonQuitter, &QPushButton::clicked, this, &FenetreErreur::BoutonQuitter_Action);
    connect(OKBouton, &QPushButton::clicked, this, &FenetreErreur::OKBouton_Action);
    showButton(BoutonQuitter);
}

QString FenetreErreur::translated(const QString& text) const
{
    return LANGAGE::Langue(text, WindowName);
}

void FenetreErreur::showButton(QPushButton* button)
{
    QPushButton* other = button == OKBouton ? BoutonQuitter : OKBouton;
    other->hide();
    other->setDefault(false);
    button->show();
    button->setDefault(true);
}

void FenetreErreur::fill(const QString& text, int level)
{
    // Each fill translates from the English source, not from the text on the button, so a refilled
    // window never translates a translation.
    BoutonQuitter->setText(translated(QStringLiteral("Quit")));
    OKBouton->setText(translated(QStringLiteral("OK")));
    OrdreErreur = level;

    // For example, fill("Disk full", 2) joins "Disk full", a carriage return and the address,
    // which the last replacement shows as two lines. The pair \r\n must be replaced first, or it
    // would end up as two line feeds.
    QString shown;
    switch (level) {
    case 1:
        setWindowTitle(translated(QStringLiteral("Fatal Error !")));
        ZImage->setPixmap(IconeStop());
        shown = text.isEmpty()
            ? translated(QStringLiteral("Sorry, a very important error occured ! Please report it to ")) + address()
            : text + u'\r' + address();
        break;
    case 2:
        setWindowTitle(translated(QStringLiteral("Oops !")));
        ZImage->setPixmap(IconeAttention());
        shown = text.isEmpty()
            ? translated(QStringLiteral("An Important error occured. Please go to the doctor.")) + address()
            : text + u'\r' + address();
        break;
    case 3:
        setWindowTitle(translated(QStringLiteral("Message :")));
        ZImage->setPixmap(IconeMessage());
        shown = text.isEmpty() ? translated(QStringLiteral("Tiny error occured. Nothing serious…")) : text;
        break;
    default:
        setWindowTitle(translated(QStringLiteral("Now concrete lose its essence !")));
        shown = translated(QStringLiteral("I don't know this error. Please don't report."));
        break;
    }
    // Labels break lines at line feeds only.
    Texte->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    showButton(level == 1 ? BoutonQuitter : OKBouton);
}

void FenetreErreur::BoutonQuitter_Action()
{
    // The platform's quit: documents still close as at any quit, but the
    // settings are not written and no mail report is offered.
    PlatformServices::current().quit(1);
}

void FenetreErreur::OKBouton_Action()
{
    // Forgotten at once, so that a report made before the deferred delete
    // runs opens a fresh window instead of filling this hidden one.
    current() = nullptr;
    // Calls the base version by name: the override in this class calls OKBouton_Action, so a plain
    // reject() would recurse without end.
    QDialog::reject();
}

void FenetreErreur::reject()
{
    // QDialog calls this for Escape and, from its own closeEvent, for the close box; at level 1
    // the window just stays.
    if (OrdreErreur != 1)
        OKBouton_Action();
}

void FenetreErreur::closeEvent(QCloseEvent* event)
{
    // The close box of a fatal report answers as its only button does.
    if (OrdreErreur == 1) {
        // Ignored so that the report stays open while the program is asked to quit.
        event->ignore();
        BoutonQuitter_Action();
        return;
    }
    // On a visible dialog the base handler calls reject(), which leads to OKBouton_Action and so
    // forgets the window too.
    QDialog::closeEvent(event);
}
