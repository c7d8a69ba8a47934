/*
 * Shows the sheets and the layers of a document in two stacked lists and passes what the user does
 * in them to SheetsLayersActions. The rows are filled from outside through RefaireListe; a press,
 * a tick, a typed name or a double click then travels back as the current document and a row
 * number, so the rows must keep the order of the document's own sheets and layers. Both lists
 * report changes made by code as well as by the user, which is why code that alters rows blocks
 * their signals first.
 */
#include "palettes/PaletteLayer.h"

#include "core/Variables.h"
#include "document/Documents.h"
#include "palettes/PaletteKeyboard.h"
#include "palettes/SheetsLayersActions.h"
#include "platform/Keyboard.h"
#include "ports/DocumentPalettes.h"
#include "widgets/FitToText.h"

#include <QFont>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The base class deletes the palette when it closes, and this pointer then turns null by itself,
// so the next instance() builds a new palette.
QPointer<PaletteLayer> openInstance;

// The row is the item's place in the list, from 0, and -1 stands for no item.
int32_t rowIndex(const QListWidget& list, const QListWidgetItem* item)
{
    return item == nullptr ? -1 : static_cast<int32_t>(list.row(item));
}

QListWidget* newList(int32_t fontSize, bool bold)
{
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont font = list->font();
    font.setPointSize(fontSize);
    font.setBold(bold);
    list->setFont(font);
    return list;
}

} // namespace

PaletteLayer* PaletteLayer::instance()
{
    if (openInstance.isNull())
        openInstance = new PaletteLayer;
    return openInstance;
}

PaletteLayer* PaletteLayer::existing()
{
    return openInstance.data();
}

PaletteLayer::PaletteLayer()
    : PaletteOndes(QStringLiteral("Folios & Layers"), 173)
{
    setObjectName(QStringLiteral("PaletteLayer"));
    setMinimumHeight(64);
    PanelLayers = new QStackedWidget(this);
    ListeFeuille = newList(12, false);
    ListeFeuille->setObjectName(QStringLiteral("ListeFeuille"));
    ListeCouche = newList(10, true);
    ListeCouche->setObjectName(QStringLiteral("ListeCouche"));
    // setPage counts on this order: the first widget added is page 0, the second page 1.
    PanelLayers->addWidget(ListeFeuille);
    PanelLayers->addWidget(ListeCouche);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelLayers);

    connect(ListeCouche, &QListWidget::itemPressed, this, &PaletteLayer::ListeCouche_CellClick);
    connect(ListeCouche, &QListWidget::itemChanged, this, &PaletteLayer::ListeCouche_CellAction);
    connect(ListeCouche, &QListWidget::itemDoubleClicked, this, &PaletteLayer::ListeCouche_DoubleClick);
    connect(ListeFeuille, &QListWidget::itemPressed, this, &PaletteLayer::ListeFeuille_CellClick);
    connect(ListeFeuille, &QListWidget::itemChanged, this, &PaletteLayer::ListeFeuille_CellAction);
    connect(ListeFeuille, &QListWidget::itemDoubleClicked, this, &PaletteLayer::ListeFeuille_DoubleClick);
    // The delegate closes the editor whether the name was accepted or dropped, so the keyboard
    // taken in ListeFeuille_CellClick goes back in both cases.
    connect(
        ListeFeuille->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [] { PaletteKeyboard::giveBack(); });
    // Comes last because it runs Event_Open and then sizes the palette by its minimum height: a
    // stored height of 50 opens at 64.
    Constructor();
}

void PaletteLayer::Event_Open()
{
    Variables::Voir_Fen_Layer = true;
    Position.DefaultTop = 128;
    Position.DefaultLeft = 0;
    Position.DefautlHeight = 143;
}

void PaletteLayer::Event_Close()
{
    Variables::Voir_Fen_Layer = false;
}

// Changes the item twice, and each change makes its list emit itemChanged, so callers block the
// list's signals first.
void PaletteLayer::colourLayer(QListWidgetItem& item, const Couche& layer) const
{
    item.setBackground(Variables::RoutageCouleurDeFond);
    item.setForeground(layer.Couleur);
}

void PaletteLayer::RefaireListe(
    const QStringList& sheets, int32_t currentSheet, const std::vector<Couche>& layers, int32_t workingLayer)
{
    // Unblocked, setting a tick or a colour below would reach ListeCouche_CellAction and send
    // showLayer to the document for every row being filled.
    const QSignalBlocker sheetsBlocked(ListeFeuille);
    const QSignalBlocker layersBlocked(ListeCouche);
    ListeFeuille->clear();
    ListeFeuille->addItems(sheets);
    // An index outside the list leaves no current row: with three sheets, 0 to 2 are accepted, -1
    // and 3 are not.
    if (currentSheet >= 0 && currentSheet < ListeFeuille->count())
        ListeFeuille->setCurrentRow(currentSheet);
    ListeCouche->clear();
    for (const Couche& layer : layers) {
        // Built with the list as parent, the item is appended to it and belongs to it, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(layer.Nom, ListeCouche);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(layer.Visible ? Qt::Checked : Qt::Unchecked);
        colourLayer(*item, layer);
    }
    if (workingLayer >= 0 && workingLayer < ListeCouche->count())
        ListeCouche->setCurrentRow(workingLayer);
    // Long names widen the palette; its first showing fits it too.
    if (isVisible())
        FitToText::fit(*this);
}

void PaletteLayer::setPage(int32_t page)
{
    PanelLayers->setCurrentIndex(page == 0 ? 0 : 1);
}

void PaletteLayer::clearAll()
{
    const QSignalBlocker sheetsBlocked(ListeFeuille);
    const QSignalBlocker layersBlocked(ListeCouche);
    ListeFeuille->clear();
    ListeCouche->clear();
}

void PaletteLayer::ListeCouche_CellClick(QListWidgetItem* item)
{
    SheetsLayersActions::chooseLayer(DocumentPalettes::document(), rowIndex(*ListeCouche, item));
}

// Runs on whatever change of the item, not on its tick alone, and sends the tick as it now stands.
void PaletteLayer::ListeCouche_CellAction(QListWidgetItem* item)
{
    SheetsLayersActions::showLayer(
        DocumentPalettes::document(), rowIndex(*ListeCouche, item), item->checkState() == Qt::Checked);
}

void PaletteLayer::ListeCouche_DoubleClick(QListWidgetItem* item)
{
    Class_Document* document = DocumentPalettes::document();
    const int32_t row = rowIndex(*ListeCouche, item);
    if (Keyboard::optionKeyDown()) {
        SheetsLayersActions::moveToLayer(document, row);
        return;
    }
    // The dialog is modal: the palette and its rows may be gone when it returns.
    QPointer<PaletteLayer> self(this);
    if (!SheetsLayersActions::layerProperties(document, row) || self.isNull())
        return;
    // The row means something only while the same document is current and the list still reaches
    // it: row 4 is dropped if the list now holds four rows, 0 to 3.
    if (DocumentPalettes::document() != document || row >= ListeCouche->count())
        return;
    // The new text and colours are changes of the item, which would otherwise call showLayer.
    const QSignalBlocker blocked(ListeCouche);
    const Couche& layer = document->Couches[static_cast<size_t>(row)];
    ListeCouche->item(row)->setText(layer.Nom);
    colourLayer(*ListeCouche->item(row), layer);
}

void PaletteLayer::ListeFeuille_CellClick(QListWidgetItem* item)
{
    const int32_t row = rowIndex(*ListeFeuille, item);
    // Adding or removing the editable flag counts as a change and would call renameSheet with the
    // name as it was. The block ends with this method, so the name typed later still reaches
    // ListeFeuille_CellAction.
    const QSignalBlocker blocked(ListeFeuille);
    if (Keyboard::shiftKeyDown()) {
        if (!SheetsLayersActions::isSheet(DocumentPalettes::document(), row))
            return;
        // The list has no edit triggers and its items are not editable by default, so the flag is
        // lent to this one item for the time of the edit.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        ListeFeuille->editItem(item);
        // The name is typed in the palette: it keeps the keyboard until the
        // editor closes.
        if (QWidget* editor = focusWidget())
            PaletteKeyboard::take(*editor);
        return;
    }
    SheetsLayersActions::chooseSheet(DocumentPalettes::document(), row);
    if (item != nullptr)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void PaletteLayer::ListeFeuille_CellAction(QListWidgetItem* item)
{
    SheetsLayersActions::renameSheet(DocumentPalettes::document(), rowIndex(*ListeFeuille, item), item->text());
    // Dropping the flag is itself a change of the item and, unblocked, would call this handler
    // again.
    const QSignalBlocker blocked(ListeFeuille);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void PaletteLayer::ListeFeuille_DoubleClick(QListWidgetItem* item)
{
    if (Keyboard::optionKeyDown())
        SheetsLayersActions::moveToSheet(DocumentPalettes::document(), rowIndex(*ListeFeuille, item));
}
