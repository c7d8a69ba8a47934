/*
 * Runs the single print window, in which sheets and layers are ticked before printing. The
 * constructor builds the widgets, fills both lists from the current document and starts a timer
 * that keeps the title up to date. Pressing Print gathers the ticks into a PrintChoice, which does
 * the printing through hote. Closing the window gives up the shared instance, so the next Show
 * builds a new one.
 */
#include "output/ui/FenetreImprimer.h"

#include "core/LANGAGE.h"
#include "core/ui/FitToText.h"
#include "document/Class_Document.h"
#include "output/ui/OutputHooks.h"
#include "platform/EventLoop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// A QPointer turns null by itself when the window is deleted, so Instance never returns a dangling
// one.
QPointer<FenetreImprimer> FenetreImprimer::instance;

namespace {

const QString Chapitre = QStringLiteral("WindowPrint");

// Keeps the list's order and its unticked rows too, so a row's index here is its index in the
// list.
std::vector<PrintChoice::Row> lignes(const QListWidget* list)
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
    // A window already open is only brought to the front: its rows and ticks stay as they were.
    FenetreImprimer* window = Instance();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FenetreImprimer::FenetreImprimer()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(303, 335);
    construire();
    PrintChoice rows;
    Class_Document* document = OutputHooks::document();
    // Without a document the rows stay empty, and the window opens with two empty lists.
    if (document != nullptr)
        rows.Remplir(*document);
    remplir(ListeFeuilles, rows.Feuilles);
    remplir(ListeCouches, rows.Couches);
    // Called once directly, so the title is right before the timer first fires.
    nommer();
    // The document printed is the current one at the moment Print is
    // pressed, under the name it has then: the title follows both.
    auto* titre = new QTimer(this);
    connect(titre, &QTimer::timeout, this, &FenetreImprimer::nommer);
    titre->start(TitreIntervalle);
    OK->setText(LANGAGE::Langue(QStringLiteral("Print"), Chapitre));
    Annuler->setText(LANGAGE::Langue(QStringLiteral("Close"), Chapitre));
    BoutonOptions->setText(LANGAGE::Langue(QStringLiteral("Options\u2026"), Chapitre));
    ImpSchema->setText(LANGAGE::Langue(QStringLiteral("Print scheme"), Chapitre));
    ImpTypon->setText(LANGAGE::Langue(QStringLiteral("Print layers"), Chapitre));
    // A button's text sets its shortcut to its mnemonic: the keys come after.
    Annuler->setShortcut(Qt::Key_Escape);
    OK->setShortcut(Qt::Key_Return);
    // Comes after the texts are set, since they are what it has to fit.
    FitToText::install(*this);
}

void FenetreImprimer::nommer()
{
    const Class_Document* document = OutputHooks::document();
    const QString title = LANGAGE::Langue(QStringLiteral("Print and Export"), Chapitre)
        + (document != nullptr ? QStringLiteral(" - ") + document->NomDocument : QString());
    // The timer calls this again and again; comparing first leaves an unchanged title alone.
    if (title != windowTitle())
        setWindowTitle(title);
}

void FenetreImprimer::construire()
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
    // Fires only when the tick changes. Both boxes start ticked and both lists enabled, so they
    // agree from the start; unticking greys the list but keeps its ticks.
    connect(ImpSchema, &QCheckBox::toggled, ListeFeuilles, &QWidget::setEnabled);
    connect(ImpTypon, &QCheckBox::toggled, ListeCouches, &QWidget::setEnabled);
    connect(BoutonOptions, &QPushButton::clicked, this, [] { OutputHooks::OuvrirPreferencesImpression(); });
    connect(Annuler, &QPushButton::clicked, this, &QWidget::close);
    connect(OK, &QPushButton::clicked, this, &FenetreImprimer::OK_Action);
}

void FenetreImprimer::remplir(QListWidget* list, const std::vector<PrintChoice::Row>& rows)
{
    list->clear();
    for (const PrintChoice::Row& row : rows) {
        auto* item = new QListWidgetItem(row.texte, list);
        // Rows can be ticked but not selected or edited, so the tick is the only state that choix
        // reads back.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(row.cochee ? Qt::Checked : Qt::Unchecked);
        EventLoop::yield();
    }
}

PrintChoice FenetreImprimer::choix() const
{
    PrintChoice rows;
    rows.ImpSchema = ImpSchema->isChecked();
    rows.ImpTypon = ImpTypon->isChecked();
    rows.Feuilles = lignes(ListeFeuilles);
    rows.Couches = lignes(ListeCouches);
    return rows;
}

void FenetreImprimer::OK_Action()
{
    // choix copies the ticks before printing starts, so a change made in the lists during the job
    // does not affect it. The document is the one current now, not the one current when the window
    // opened.
    choix().Imprimer(OutputHooks::document(), hote);
}

// Clears instance only while it still points to this window, so a late close cannot drop a newer
// one.
void FenetreImprimer::closeEvent(QCloseEvent* event)
{
    // Gone for the next use at once, although it is deleted later.
    if (instance == this)
        instance = nullptr;
    QWidget::closeEvent(event);
}
