#pragma once

#include "palettes/NetRows.h"

#include <QAbstractListModel>
#include <QFont>

// The rows of the nets palette for its list view. A rebuild replaces the rows
// and lets the view lay out and draw only those it shows, so it costs the
// rows' texts, not a widget item each.
class NetsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The rows are drawn in font, made bold or italic for their nets.
    NetsListModel(const QFont& font, QObject* parent);

    void setRows(std::vector<NetRow> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row's text, or "" for a row out of the list.
    QString text(int row) const;

private:
    std::vector<NetRow> rows;
    QFont font;
};
