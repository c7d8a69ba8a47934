/*
 * Lets the user tick the sheets and layers to print, then passes those ticks to PrintChoice, which
 * does the printing through host. The lists are filled once, in the constructor, and from then on
 * the widgets themselves hold the choices; choice() reads them back whenever they are needed. A
 * notice under the buttons is recomputed when ticks change, when the window is shown and when it
 * becomes active, and the window's height follows it. A timer keeps the title in step with the
 * current document.
 */
#include "output_windows/FenetreImprimer.h"

#include "core/LANGAGE.h"
#include "document/Class_Document.h"
#include "output_windows/OutputHooks.h"
#include "platform/EventLoop.h"
#include "widgets/FitToText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

QPointer<FenetreImprimer> FenetreImprimer::instance;

namespace {

const QString Chapitre = QStringLiteral("WindowPrint");
// Pixels between the buttons and the notice below them, and below the last
// of them to the window's edge.
constexpr int NoticeGap = 9;
constexpr int BottomMargin = 17;

// The reverse of fill(): rows come back in list order, so a row's position still identifies it.
std::vector<PrintChoice::Row> rowList(const QListWidget* list)
{
    std::vector<PrintChoice::Row> rows;
    for (int i = 0; i < list->count(); ++i)
        rows.push_back({ list->item(i)->text(), list->item(i)->checkState() == Qt::Checked });
    return rows;
}

} // namespace

FenetreImprimer* FenetreImprimer::Instance()
{
    if (instance.isNull())
        instance = new FenetreImprimer();
    return instance;
}

FenetreImprimer* FenetreImprimer::Show()
{
    FenetreImprimer* window = Instance();
    // The window may have been open already, with the page setup changed since, so the notice is
    // brought up to date before it is raised.
    window->refreshCutOffNotice();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FenetreImprimer::FenetreImprimer()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(303, 335);
    build();
    PrintChoice rows;
    Class_Document* document = OutputHooks::document();
    // Without a document nothing is filled in here, and the lists show whatever rows a new
    // PrintChoice holds.
    if (document != nullptr)
        rows.Remplir(*document);
    fill(ListeFeuilles, rows.Feuilles);
    fill(ListeCouches, rows.Couches);
    // Connected only after the lists are filled. Otherwise each row's setCheckState() would start
    // a refresh on a half-filled list.
    connect(ImpTypon, &QCheckBox::toggled, this, &FenetreImprimer::refreshCutOffNotice);
    connect(ListeCouches, &QListWidget::itemChanged, this, &FenetreImprimer::refreshCutOffNotice);
    updateTitle();
    // The document printed is the current one at the moment Print is
    // pressed, under the name it has then: the title follows both.
    auto* titleTimer = new QTimer(this);
    connect(titleTimer, &QTimer::timeout, this, &FenetreImprimer::updateTitle);
    titleTimer->start(TitreIntervalle);
    OK->setText(LANGAGE::Langue(QStringLiteral("Print"), Chapitre));
    Annuler->setText(LANGAGE::Langue(QStringLiteral("Close"), Chapitre));
    BoutonOptions->setText(LANGAGE::Langue(QStringLiteral("Options\u2026"), Chapitre));
    ImpSchema->setText(LANGAGE::Langue(QStringLiteral("Print scheme"), Chapitre));
    ImpTypon->setText(LANGAGE::Langue(QStringLiteral("Print layers"), Chapitre));
    // A button's text sets its shortcut to its mnemonic: the keys come after.
    Annuler->setShortcut(Qt::Key_Escape);
    OK->setShortcut(Qt::Key_Return);
    FitToText::install(*this);
    refreshCutOffNotice();
}

void FenetreImprimer::updateTitle()
{
    const Class_Document* document = OutputHooks::document();
    const QString title = LANGAGE::Langue(QStringLiteral("Print and Export"), Chapitre)
        + (document != nullptr ? QStringLiteral(" - ") + document->NomDocument : QString());
    // The timer calls this four times a second, so the title is set only when it has really
    // changed.
    if (title != windowTitle())
        setWindowTitle(title);
}

void FenetreImprimer::build()
{
    ImpSchema = new QCheckBox(this);
    ImpSchema->setGeometry(20, 9, 256, 20);
    ImpSchema->setChecked(true);
    ListeFeuilles = new QListWidget(this);
    ListeFeuilles->setGeometry(20, 39, 262, 96);
    ImpTypon = new QCheckBox(this);
    ImpTypon->setGeometry(20, 147, 256, 20);
    ImpTypon->setChecked(true);
    ListeCouches = new QListWidget(this);
    ListeCouches->setGeometry(20, 179, 262, 96);
    BoutonOptions = new QPushButton(this);
    BoutonOptions->setGeometry(9, 298, 89, 20);
    Annuler = new QPushButton(this);
    Annuler->setGeometry(110, 298, 78, 20);
    OK = new QPushButton(this);
    OK->setGeometry(200, 298, 95, 20);
    OK->setDefault(true);
    cutOffNotice = new QLabel(this);
    cutOffNotice->setTextFormat(Qt::PlainText);
    cutOffNotice->setWordWrap(true);
    cutOffNotice->hide();
    // Unticking a box greys its list but keeps the ticks in it, so they are back in force when the
    // box is ticked again.
    connect(ImpSchema, &QCheckBox::toggled, ListeFeuilles, &QWidget::setEnabled);
    connect(ImpTypon, &QCheckBox::toggled, ListeCouches, &QWidget::setEnabled);
    connect(BoutonOptions, &QPushButton::clicked, this, [] { OutputHooks::OuvrirPreferencesImpression(); });
    connect(Annuler, &QPushButton::clicked, this, &QWidget::close);
    connect(OK, &QPushButton::clicked, this, &FenetreImprimer::OK_Action);
}

void FenetreImprimer::fill(QListWidget* list, const std::vector<PrintChoice::Row>& rows)
{
    list->clear();
    for (const PrintChoice::Row& row : rows) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(row.texte, list);
        // The flags leave out selection and editing: a row can only be ticked or unticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(row.checkedState ? Qt::Checked : Qt::Unchecked);
        EventLoop::yield();
    }
}

PrintChoice FenetreImprimer::choice() const
{
    PrintChoice rows;
    rows.ImpSchema = ImpSchema->isChecked();
    rows.ImpTypon = ImpTypon->isChecked();
    rows.Feuilles = rowList(ListeFeuilles);
    rows.Couches = rowList(ListeCouches);
    return rows;
}

void FenetreImprimer::OK_Action()
{
    // The ticks are read at the press. The host is a member, so the printer it keeps outlasts this
    // call.
    choice().Imprimer(OutputHooks::document(), host);
}

void FenetreImprimer::refreshCutOffNotice()
{
    Class_Document* document = OutputHooks::document();
    const QString notice = document != nullptr ? choice().cutOffNotice(*document, host) : QString();
    // Both the text and the hidden state must match before the layout is skipped. isHidden() is
    // used because isVisible() is also false for a label whose window has not been shown yet.
    if (notice == cutOffNotice->text() && notice.isEmpty() == cutOffNotice->isHidden())
        return;
    cutOffNotice->setText(notice);
    cutOffNotice->setVisible(!notice.isEmpty());
    // The window grows below its buttons to hold the notice, and back.
    const int buttonsEnd = OK->geometry().bottom() + 1;
    // The same margin is left on the right as the Options button has on the left: 303 - 2 * 9 =
    // 285 pixels with the geometry set in build().
    const int width = this->width() - 2 * BoutonOptions->x();
    const int height = notice.isEmpty() ? 0 : cutOffNotice->heightForWidth(width);
    cutOffNotice->setGeometry(BoutonOptions->x(), buttonsEnd + NoticeGap, width, height);
    // With the buttons ending at 318, no notice gives 318 + 17 = 335, the height set in the
    // constructor. A notice 32 pixels high gives 318 + 9 + 32 + 17 = 376.
    setFixedHeight(buttonsEnd + (notice.isEmpty() ? 0 : NoticeGap + height) + BottomMargin);
}

void FenetreImprimer::changeEvent(QEvent* event)
{
    // Back from the document or the preferences, where the scale is set.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshCutOffNotice();
    QWidget::changeEvent(event);
}

void FenetreImprimer::closeEvent(QCloseEvent* event)
{
    // Gone for the next use at once, although it is deleted later.
    if (instance == this)
        instance = nullptr;
    QWidget::closeEvent(event);
}
