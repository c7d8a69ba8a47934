/*
 * Shows the layer rows and turns a drag into a pair of indices without moving an item. Remplir
 * replaces all items, keeping item order equal to layer order, so a row number is also a layer
 * index. On a drop, dropEvent calls Deposer, which combines the selected row with PointInsertion
 * and calls DragReorderRows if it is set.
 */
#include "preferences/ListeCouches.h"

#include <QDropEvent>
#include <QHeaderView>

ListeCouches::ListeCouches(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    header()->setSectionResizeMode(QHeaderView::Stretch);
}

void ListeCouches::Remplir(const std::vector<LayerManager::Row>& rows)
{
    clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const LayerManager::Row& row = rows[i];
        auto* item = new QTreeWidgetItem(this, QStringList { row.nameText, row.mirrorLayer });
        item->setForeground(0, row.colour);
        if (row.mirrorColour)
            item->setForeground(1, *row.mirrorColour);
        if (!LayerManager::PeutGlisser(static_cast<int32_t>(i)))
            item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    }
}

int32_t ListeCouches::LigneChoisie() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : static_cast<int32_t>(indexOfTopLevelItem(selected.front()));
}

// The upper half of a row means before it, the rest after it: if row 2 covers y 40 to 59, its
// centre is 49, so y 45 gives 2 and y 49 gives 3.
int32_t ListeCouches::PointInsertion(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return point.y() < 0 ? 0 : topLevelItemCount();
    const QRect rect = visualRect(index);
    return index.row() + (point.y() < rect.center().y() ? 0 : 1);
}

void ListeCouches::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeWidget::dragMoveEvent(event);
    // Every place is a drop place: the handler decides.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ListeCouches::dropEvent(QDropEvent* event)
{
    // Ignored, so that the drag's source removes no row.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // The base dropEvent is not called, so auto-scrolling begun by the drag is stopped here.
    stopAutoScroll();
    Deposer(event->position().toPoint());
}

// With five rows, row 1 dropped before row 4 is passed on as (1, 3). Row 0 and an empty selection
// (-1) fail PeutGlisser.
void ListeCouches::Deposer(const QPoint& point)
{
    const int32_t from = LigneChoisie();
    const int32_t to = LayerManager::RangApresDepot(from, PointInsertion(point), topLevelItemCount());
    if (LayerManager::PeutGlisser(from) && DragReorderRows)
        DragReorderRows(from, to);
}
