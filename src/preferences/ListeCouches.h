#pragma once

#include "preferences/LayerManager.h"

#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <vector>

// The two-column layer list of the document preferences window: a layer's
// name in its colour, then its mirror layer's. Rows are reordered by
// dragging, but the list never moves them itself: a drop is handed to
// DragReorderRows, which changes the document and rebuilds the list.
class ListeCouches : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListeCouches(QWidget* parent = nullptr);

    void Remplir(const std::vector<LayerManager::Row>& rows);
    // The selected row, or -1.
    int32_t LigneChoisie() const;
    // The row a drop at this viewport point goes before; the row count
    // below the last row.
    int32_t PointInsertion(const QPoint& point) const;
    // The selected row dropped at this viewport point.
    void Deposer(const QPoint& point);

    // The dragged row and the index it is to take.
    std::function<void(int32_t from, int32_t to)> DragReorderRows;

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
