/*
 * Runs the palette that lists documents and offers buttons to create, open, close and reopen them.
 * instance() hands out one shared palette, held by a file-wide pointer. The widgets are not the
 * source of any document state: rows, current row and recent files are asked of
 * DocumentsPaletteActions, and the user's choice goes back to it as a row number. RefaireListe
 * therefore has to run when the list of documents changes, or those numbers stop matching.
 */
#include "palettes/NavigateurDocuments.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "document/Documents.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/DocumentsPaletteActions.h"
#include "widgets/FitToText.h"
#include "widgets/Pictures.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>

namespace {

// QPointer turns null when the palette is destroyed, so instance() then builds a new one instead
// of returning a dangling pointer.
QPointer<NavigateurDocuments> openInstance;

constexpr int32_t CoteBouton = 30;

QString openDialog(QWidget* parent, const QString& title)
{
    return QFileDialog::getOpenFileName(
        parent, title, QString(), QStringLiteral("Documents (*.OND *.ond);;All files (*)"));
}

} // namespace

NavigateurDocuments* NavigateurDocuments::instance()
{
    if (openInstance.isNull())
        openInstance = new NavigateurDocuments;
    return openInstance;
}

// Does not create the palette; the result is null when there is none.
NavigateurDocuments* NavigateurDocuments::existing()
{
    return openInstance.data();
}

BoutonAvecIcone* NavigateurDocuments::bouton(const char* name, int32_t left, int32_t picture, const char* description)
{
    auto* button = new BoutonAvecIcone(QLatin1String(name), QLatin1String(description), this);
    button->setIcon(Pictures::picture(picture));
    // Buttons are 30 wide and placed 29 apart, so neighbours share a one-pixel border. 57 is the
    // top that resizeEvent gives at the minimum height of 86.
    button->setGeometry(left, 57, CoteBouton, CoteBouton);
    return button;
}

NavigateurDocuments::NavigateurDocuments()
    : PaletteOndes(QStringLiteral("Documents"), 173)
{
    setObjectName(QStringLiteral("NavigateurDocuments"));
    setMinimumHeight(86);
    setMaximumHeight(32000);
    ListeDocuments = new QListWidget(this);
    ListeDocuments->setObjectName(QStringLiteral("ListeDocuments"));
    ListeDocuments->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeDocuments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BoutonNouveau = bouton("BoutonNouveau", -1, 206, "New document");
    BoutonOuvrir = bouton("BoutonOuvrir", 28, 207, "Open document");
    BoutonFermer = bouton("BoutonFermer", 57, 208, "Close selected document");
    BevelButton1 = bouton("BevelButton1", 86, 223, "List of 10 last open documents");

    connect(ListeDocuments, &QListWidget::itemDoubleClicked, this, &NavigateurDocuments::ListeDocuments_DoubleClick);
    connect(BoutonNouveau, &BoutonAvecIcone::Sup_Action, this, [] { DocumentsPaletteActions::openNew(); });
    connect(BoutonOuvrir, &BoutonAvecIcone::Sup_Action, this, &NavigateurDocuments::BoutonOuvrir_Sup_Action);
    connect(BoutonFermer, &BoutonAvecIcone::Sup_Action, this, &NavigateurDocuments::BoutonFermer_Sup_Action);
    // Filling on aboutToShow makes each opening of the menu list the recent files as they are
    // then.
    connect(BevelButton1->ensureRowsMenu(), &QMenu::aboutToShow, this, &NavigateurDocuments::BevelButton1_MouseDown);
    connect(BevelButton1, &BoutonAvecIcone::Sup_Action, this, &NavigateurDocuments::BevelButton1_Sup_Action);
    for (BoutonAvecIcone* button : { BoutonNouveau, BoutonOuvrir, BoutonFermer, BevelButton1 })
        button->openItem();
    Constructor();
}

void NavigateurDocuments::Event_Open()
{
    Position.DefaultTop = 38;
    Position.DefaultLeft = screenWidth() - PalettePosition::Largeur;
    Position.DefautlHeight = 86;
    // Event_Close clears this again, so the flag follows the palette's open state.
    Variables::NavDocument = true;
    RefaireListe();
}

void NavigateurDocuments::Event_Close()
{
    Variables::NavDocument = false;
}

void NavigateurDocuments::RefaireListe()
{
    const QSignalBlocker blocked(ListeDocuments);
    ListeDocuments->clear();
    ListeDocuments->addItems(DocumentsPaletteActions::rowList());
    showCurrent();
    // Long names widen the palette; its first showing fits it too.
    if (isVisible())
        FitToText::fit(*this);
}

void NavigateurDocuments::showCurrent()
{
    const QSignalBlocker blocked(ListeDocuments);
    ListeDocuments->setCurrentRow(DocumentsPaletteActions::currentRow());
}

int32_t NavigateurDocuments::chosenRow() const
{
    const QList<QListWidgetItem*> selected = ListeDocuments->selectedItems();
    // Single selection, so the first item is the only one; -1 tells the callers that nothing is
    // selected.
    return selected.isEmpty() ? -1 : static_cast<int32_t>(ListeDocuments->row(selected.first()));
}

void NavigateurDocuments::ListeDocuments_DoubleClick()
{
    DocumentsPaletteActions::activate(chosenRow());
}

void NavigateurDocuments::BoutonOuvrir_Sup_Action()
{
    const auto choose = chooseFileForTests ? chooseFileForTests : openDialog;
    const QString title = LANGAGE::Langue(QStringLiteral("Select ONDES file."), QStringLiteral("FloatingWindows"));
    DocumentsPaletteActions::openItem(choose(this, title));
}

void NavigateurDocuments::BoutonFermer_Sup_Action()
{
    const int32_t row = chosenRow();
    if (row < 0)
        return;
    DocumentsPaletteActions::closeEntry(row);
}

void NavigateurDocuments::BevelButton1_MouseDown()
{
    // Without this the rows of the previous opening would stay in front of the new ones.
    BevelButton1->clearRows();
    for (const QString& row : DocumentsPaletteActions::recentRows())
        BevelButton1->addRow(row);
}

void NavigateurDocuments::BevelButton1_Sup_Action()
{
    const int32_t row = BevelButton1->MenuValue;
    // The choice is copied and then reset before opening, so that a later action cannot repeat it.
    BevelButton1->MenuValue = -1;
    DocumentsPaletteActions::openRecent(row);
}

// The list grows with the palette; the buttons stay along its bottom.
void NavigateurDocuments::resizeEvent(QResizeEvent* event)
{
    // The list is 3 wider than the palette and starts at -1, which pushes its side borders out of
    // view. At height 86 it ends at 58, just over the buttons' top at 57.
    ListeDocuments->setGeometry(-1, -1, width() + 3, height() - 27);
    for (BoutonAvecIcone* button : { BoutonNouveau, BoutonOuvrir, BoutonFermer, BevelButton1 })
        button->move(button->x(), height() - 29);
    PaletteOndes::resizeEvent(event);
}
