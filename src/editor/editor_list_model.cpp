#include "editor/editor_list_model.h"

#include "frame/program.h"

#include <QColor>

EditorListModel::EditorListModel(QObject* parent) : QAbstractTableModel(parent) { rows_.resize(2); }

int EditorListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int EditorListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EditorListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= ColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return rows_[index.row()][index.column()];
    case Qt::FontRole:
        if (fonts_)
            return (*fonts_)[index.column()];
        return {};
    case Qt::ForegroundRole:
        if (index.row() == markedRow_ && index.column() == markedColumn_)
            return QColor(255, 0, 0);
        return {};
    default:
        return {};
    }
}

bool EditorListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rows_.size() ||
        index.column() >= ColumnCount)
        return false;
    rows_[index.row()][index.column()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags EditorListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant EditorListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= ColumnCount)
            return {};
        if (role == Qt::DisplayRole)
            return LangText(215 + section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole && section >= 0 && section < rows_.size())
        return QString::number(section + 1);
    return {};
}

void EditorListModel::clear()
{
    beginResetModel();
    rows_.clear();
    rows_.resize(2);
    markedRow_ = markedColumn_ = -1;
    endResetModel();
}

void EditorListModel::fillFromEntries(const EntryList& entries)
{
    beginResetModel();
    rows_.clear();
    rows_.reserve(std::max<qsizetype>(2, entries.items.size()));
    for (const MainVoc& m : entries.items)
        rows_.append(Row{m.Foreign, m.Native, m.Pronunciation, m.Comments});
    if (rows_.size() < 2)
        rows_.resize(2);
    markedRow_ = markedColumn_ = -1;
    endResetModel();
}

void EditorListModel::fillFromSubItems(const QList<SubItem>& items)
{
    beginResetModel();
    rows_.clear();
    rows_.reserve(std::max<qsizetype>(2, items.size()));
    for (const SubItem& s : items)
        rows_.append(Row{s.Foreign, s.Native, s.Pronunciation, s.Comments});
    if (rows_.size() < 2)
        rows_.resize(2);
    markedRow_ = markedColumn_ = -1;
    endResetModel();
}

void EditorListModel::copyToEntries(EntryList& entries) const
{
    const qsizetype n = std::min(rows_.size(), entries.items.size());
    for (qsizetype k = 0; k < n; ++k) {
        MainVoc& m = entries.items[k];
        const Row& r = rows_[k];
        m.Foreign = r[Foreign];
        m.Native = r[Native];
        m.Pronunciation = r[Pronunciation];
        m.Comments = r[Comments];
    }
}

void EditorListModel::appendRow()
{
    const int row = int(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    rows_.append(Row());
    endInsertRows();
}

QString EditorListModel::text(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= ColumnCount)
        return {};
    return rows_[row][column];
}

void EditorListModel::setText(int row, int column, const QString& text)
{
    setData(index(row, column), text, Qt::EditRole);
}

bool EditorListModel::rowIsEmpty(int row) const
{
    if (row < 0 || row >= rows_.size())
        return false;
    for (const QString& cell : rows_[row])
        if (!cell.isEmpty())
            return false;
    return true;
}

void EditorListModel::setColumnFonts(const std::optional<ColumnFonts>& fonts)
{
    fonts_ = fonts;
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, ColumnCount - 1),
                         {Qt::FontRole});
}

void EditorListModel::setMarkedCell(int row, int column)
{
    if (row == markedRow_ && column == markedColumn_)
        return;
    const QModelIndex old = index(markedRow_, markedColumn_);
    markedRow_ = row;
    markedColumn_ = column;
    if (old.isValid())
        emit dataChanged(old, old, {Qt::ForegroundRole});
    const QModelIndex now = index(row, column);
    if (now.isValid())
        emit dataChanged(now, now, {Qt::ForegroundRole});
}
