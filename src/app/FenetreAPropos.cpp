/*
 * Builds and runs the modal About window. The constructor lays out fixed geometry, declares the
 * translated title, then opens the two links and the credits, which a timer moves from there on.
 * Montrer keeps the window on its stack and publishes its address through one file-level pointer
 * for as long as the dialog runs.
 */
#include "FenetreAPropos.h"

#include "CreditMaster.h"
#include "LienInternet.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "widgets/FitToText.h"
#include "widgets/Pictures.h"
#include "platform/Files.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int PictureAbout = 182;

// Points at a local variable of Montrer, so it must be null again before that function returns.
FenetreAPropos* shown = nullptr;

LienInternet* link(const QString& caption, QRect where, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new LienInternet(caption, parent);
    label->setGeometry(where);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSize(10);
    font.setUnderline(true);
    label->setFont(font);
    QPalette shades = label->palette();
    shades.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(shades);
    return label;
}

} // namespace

// Rectangle1 must stay declared before cadre_credis in the class: members are initialised in
// declaration order, and the credits take the frame as their parent.
FenetreAPropos::FenetreAPropos(QWidget* parent)
    : QDialog(parent)
    , ImageWell1(new QLabel(this))
    , LienURL(link(QStringLiteral("ONDES Webpage"), { 16, 135, 117, 20 }, Qt::AlignLeft, this))
    , LienMail(link(QStringLiteral("E-mail me"), { 312, 135, 117, 20 }, Qt::AlignRight, this))
    , Rectangle1(new QFrame(this))
    , cadre_credis(new CreditMaster(Rectangle1))
    , PushButton1(new QPushButton(this))
{
    setModal(true);
    setFixedSize(450, 332);
    setAutoFillBackground(true);
    QPalette shades = palette();
    shades.setColor(QPalette::Window, Qt::white);
    setPalette(shades);

    setWindowTitle(LANGAGE::Langue(QStringLiteral("About ONDES"), WinName));
    // The links look up their chapter by window title in Event_Open, so title and WinName are
    // paired before either link opens.
    LANGAGE::Lang_DeclareWinName(windowTitle(), WinName);
    PushButton1->setText(LANGAGE::Langue(QStringLiteral("OK"), WinName));
    PushButton1->setGeometry(361, 302, 69, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);

    ImageWell1->setGeometry(14, 16, 415, 115);
    ImageWell1->setAlignment(Qt::AlignCenter);
    ImageWell1->setPixmap(Pictures::picture(PictureAbout));

    Rectangle1->setObjectName(QStringLiteral("Bande"));
    // Wider than the window by one pixel on each side: x runs from -1 to 450 while the window
    // shows 0 to 449, so only the top and bottom border lines are seen.
    Rectangle1->setGeometry(-1, 154, 452, 140);
    Rectangle1->setStyleSheet(
        QStringLiteral("QFrame#Bande { background-color: rgb(255, 240, 197); border: 1px solid black; }"));
    // Relative to the frame: -1 + 17 puts the credits at x 16 in the window, level with the left
    // link.
    cadre_credis->setGeometry(17, 13, 415, 115);
    cadre_credis->Config(readCredits(), false, 2, 2.0, 2.0, QColor(0, 0, 255), QStringLiteral("System"), 12,
        QColor(0, 0, 0), QColor(255, 255, 255));

    // Event_Open asks GotURL once, so both functions are assigned before it is called.
    LienURL->GotURL = &FenetreAPropos::LienURL_GotURL;
    LienMail->GotURL = &FenetreAPropos::LienMail_GotURL;
    LienURL->Event_Open();
    LienMail->Event_Open();
    cadre_credis->Event_Open();
    connect(&Timer_Pour_Cadre, &QTimer::timeout, this, &FenetreAPropos::Timer_Pour_Cadre_Action);
    // One pixel every 30 ms gives about 33 pixels a second.
    Timer_Pour_Cadre.start(30);
    FitToText::install(*this);
}

void FenetreAPropos::Montrer()
{
    FenetreAPropos window;
    shown = &window;
    window.exec();
    shown = nullptr;
}

FenetreAPropos* FenetreAPropos::instance()
{
    return shown;
}

QString FenetreAPropos::LienURL_GotURL()
{
    return QString::fromLatin1(PageWeb);
}

QString FenetreAPropos::LienMail_GotURL()
{
    return QStringLiteral("mailto:") + QString::fromLatin1(MethodesGlobales::ReportAddress);
}

void FenetreAPropos::Timer_Pour_Cadre_Action()
{
    cadre_credis->Moove(1);
}

// The language's own credits, used as one text; missing reads as empty.
QString FenetreAPropos::readCredits()
{
    QByteArray bytes;
    if (!Files::readAll(Variables::DossierData + QStringLiteral("about.txt"), bytes))
        return {};
    return QString::fromLocal8Bit(bytes);
}
