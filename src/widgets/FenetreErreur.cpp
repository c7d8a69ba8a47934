#include "widgets/FenetreErreur.h"

#include "core/ErrorDisplay.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "platform/PlatformServices.h"
#include "widgets/Icones.h"
#include "widgets/PlainText.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <deque>

namespace {

QPointer<FenetreErreur>& current()
{
    static QPointer<FenetreErreur> window;
    return window;
}

struct Report {
    QString text;
    int level;
    bool operator==(const Report&) const = default;
};

// Reports made while one is shown, each shown in turn once it is answered.
std::deque<Report>& waiting()
{
    static std::deque<Report> reports;
    return reports;
}

class WindowDisplay : public ErrorDisplay {
public:
    void show(const QString& text, int level) override { FenetreErreur::report(text, level); }
};

QString address()
{
    return QString::fromLatin1(MethodesGlobales::ReportAddress);
}

// The built layout, which the window keeps for a short text and grows from.
constexpr QSize BuiltSize(427, 109);
constexpr QRect BuiltText(118, 12, 284, 53);
constexpr int ButtonTop = 77;
constexpr int ButtonHeight = 20;
constexpr int ButtonMinWidth = 69;
constexpr int QuitLeft = 179;
constexpr int OkRightMargin = 11;
constexpr int Gap = 12;
// Wider than this a text line reads badly: longer ones wrap at their blanks.
constexpr int WidestText = 600;

QRect availableScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Each word wider than width (a long path) cut in its middle.
QString elideLongWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) > width)
                word = metrics.elidedText(word, Qt::ElideMiddle, width);
        }
        line = words.join(u' ');
    }
    return lines.join(u'\n');
}

int widestLine(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

FenetreErreur* FenetreErreur::instance()
{
    if (current().isNull()) {
        current() = new FenetreErreur;
        current()->show();
    }
    return current();
}

FenetreErreur* FenetreErreur::openWindow()
{
    return current();
}

void FenetreErreur::report(const QString& text, int level)
{
    FenetreErreur* open = current();
    // A fatal report is shown at once: its only answer ends the program.
    if (open == nullptr || level == 1) {
        waiting().clear();
        instance()->fill(text, level);
        return;
    }
    // The same report again, as a loop may make it, is shown once.
    const Report next { text, level };
    const bool repeated
        = waiting().empty() ? Report { open->Shown, open->OrdreErreur } == next : waiting().back() == next;
    if (!repeated && open->OrdreErreur != 1)
        waiting().push_back(next);
}

void FenetreErreur::install()
{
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
    setFixedSize(BuiltSize);

    ZImage->setObjectName(QStringLiteral("ZImage"));
    ZImage->setGeometry(2, 2, 106, 106);
    ZImage->setAlignment(Qt::AlignCenter);
    ZImage->setPixmap(IconeMessage());

    Texte->setObjectName(QStringLiteral("Texte"));
    // The text names files and holds what they hold.
    Texte->setTextFormat(Qt::PlainText);
    Texte->setGeometry(BuiltText);
    Texte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Texte->setWordWrap(true);
    QFont font = Texte->font();
    font.setPointSize(12);
    Texte->setFont(font);
    Texte->setText(QStringLiteral("Sorry, a very important error occured ! Please report it to "));

    BoutonQuitter->setObjectName(QStringLiteral("BoutonQuitter"));
    BoutonQuitter->setGeometry(QuitLeft, ButtonTop, ButtonMinWidth, ButtonHeight);
    OKBouton->setObjectName(QStringLiteral("OKBouton"));
    OKBouton->setGeometry(BuiltSize.width() - OkRightMargin - ButtonMinWidth, ButtonTop, ButtonMinWidth, ButtonHeight);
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
    BoutonQuitter->setText(translated(QStringLiteral("Quit")));
    OKBouton->setText(translated(QStringLiteral("OK")));
    OrdreErreur = level;
    Shown = text;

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
    showText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    showButton(level == 1 ? BoutonQuitter : OKBouton);
}

// The window keeps its built size for a short text and otherwise grows to
// show it whole, up to a width it wraps at and the height of the screen; a
// word too long for any line is cut in its middle, the whole text staying
// in the tooltip.
void FenetreErreur::showText(const QString& text)
{
    const QRect screen = availableScreen();
    const QFontMetrics metrics(Texte->font());
    const int widest
        = std::clamp(screen.width() - BuiltSize.width() + BuiltText.width(), BuiltText.width(), WidestText);
    const QString fitted = elideLongWords(text, metrics, widest);
    Texte->setText(fitted);
    Texte->setToolTip(PlainText::toolTip(text));
    // A few pixels over the measured line, so that the label does not wrap
    // a line that just fits.
    const int width = std::clamp(widestLine(fitted, metrics) + 4, BuiltText.width(), widest);
    const int tallest = std::max(BuiltText.height(), screen.height() - BuiltSize.height());
    const int height = std::clamp(Texte->heightForWidth(width), BuiltText.height(), tallest);
    Texte->setGeometry(BuiltText.left(), BuiltText.top(), width, height);

    const int buttonTop = std::max(ButtonTop, BuiltText.top() + height + Gap);
    const QSize size(
        BuiltSize.width() - BuiltText.width() + width, std::max(BuiltSize.height(), buttonTop + ButtonHeight + Gap));
    for (QPushButton* button : { BoutonQuitter, OKBouton })
        button->resize(std::max(ButtonMinWidth, button->sizeHint().width()), ButtonHeight);
    BoutonQuitter->move(QuitLeft, buttonTop);
    OKBouton->move(size.width() - OkRightMargin - OKBouton->width(), buttonTop);
    setFixedSize(size);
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
    QDialog::reject();
    if (!waiting().empty()) {
        const Report next = waiting().front();
        waiting().pop_front();
        instance()->fill(next.text, next.level);
    }
}

void FenetreErreur::reject()
{
    if (OrdreErreur != 1)
        OKBouton_Action();
}

void FenetreErreur::closeEvent(QCloseEvent* event)
{
    // The close box of a fatal report answers as its only button does.
    if (OrdreErreur == 1) {
        event->ignore();
        BoutonQuitter_Action();
        return;
    }
    QDialog::closeEvent(event);
}
