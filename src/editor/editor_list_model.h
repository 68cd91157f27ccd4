#pragma once
// One of the editor's two lists. The main list has one row per main entry with its four
// texts; while a unit is open these rows, not the entry list, are the master copy of the
// main entries' texts, and the writer reads them from here. Model row k is list row k + 1
// and shows MainVoc k. The sub list shows the sub entries of one main entry the same way.

#include "units/unit_types.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <array>
#include <optional>

class EditorListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Foreign = 0, Native = 1, Pronunciation = 2, Comments = 3 };
    static constexpr int ColumnCount = 4;
    using ColumnFonts = std::array<QFont, ColumnCount>;

    explicit EditorListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Columns: LangText 215 to 218, left-aligned; rows: their list number (row + 1).
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A cleared list: two empty rows.
    void clear();
    // Row k shows MainVoc k; never fewer than two rows.
    void fillFromEntries(const EntryList& entries);
    // The four cells of row k go into MainVoc k; rows the entry list lacks are skipped.
    void copyToEntries(EntryList& entries) const;
    void appendRow();
    // Row j shows SubItem j; never fewer than two rows.
    void fillFromSubItems(const QList<SubItem>& items);

    // Empty outside the list.
    QString text(int row, int column) const;
    // The cell's text without a copy; the row must exist.
    const QString& cell(int row, int column) const { return rows_[row][column]; }
    void setText(int row, int column, const QString& text);
    // True when all four cells are empty (no trimming); false outside the list.
    bool rowIsEmpty(int row) const;

    // The user's font for each column, or none for the view's own font.
    void setColumnFonts(const std::optional<ColumnFonts>& fonts);
    const std::optional<ColumnFonts>& columnFonts() const { return fonts_; }
    // The cell whose text shows red (the list's current cell); a row of -1 marks none.
    void setMarkedCell(int row, int column);
    int markedRow() const { return markedRow_; }
    int markedColumn() const { return markedColumn_; }

private:
    using Row = std::array<QString, ColumnCount>;
    QList<Row> rows_;
    std::optional<ColumnFonts> fonts_;
    int markedRow_ = -1;
    int markedColumn_ = -1;
};
