/*
 * Serves the palette's rows to a Qt view: setRows swaps in a whole new list, and rowCount and data
 * answer from it on demand.
 */
#include "palettes/NetsListModel.h"

#include <QBrush>

void NetsListModel::setRows(std::vector<NetRow> made)
{
    // The swap has to sit between these two calls, which make views drop their indexes into the
    // old rows.
    beginResetModel();
    rows = std::move(made);
    endResetModel();
}

NetsListModel::NetsListModel(const QFont& font, QObject* parent)
    : QAbstractListModel(parent)
    , font(font)
{
}

int NetsListModel::rowCount(const QModelIndex& parent) const
{
    // A row has no children in a flat list.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant NetsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || static_cast<size_t>(index.row()) >= rows.size())
        return {};
    const NetRow& row = rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case Qt::FontRole: {
        QFont shown = font;
        shown.setBold(row.bold);
        shown.setItalic(row.italic);
        return shown;
    }
    case Qt::BackgroundRole:
        return QBrush(row.background());
    case Qt::ForegroundRole:
        // Fixed because the backgrounds are light whatever the theme's text colour.
        return QBrush(Qt::black);
    default:
        return {};
    }
}

QString NetsListModel::text(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[static_cast<size_t>(row)].text : QString();
}
