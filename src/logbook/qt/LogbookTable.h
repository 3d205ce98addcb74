#pragma once
// The Logbook window's table of casts: a query model whose filter and sort
// run in SQL, so the view only ever fetches the rows it shows, however long
// the log. The codes of the log show as their names.

#include <QSqlQueryModel>

#include "logbook/qt/LogbookData.h"

namespace lwk {

class LogbookTableModel : public QSqlQueryModel {
  Q_OBJECT
 public:
  // The table's columns, in order: when and what was caught first, then
  // how, then the day's water, the rod and the lake, the time of logging last.
  enum Column {
    Day,
    Clock,
    Species,
    Weight,
    Outcome,
    Fate,
    Bait,
    Colour,
    Retrieve,
    Category,
    Water,
    Depth,
    Sky,
    WaterTemp,
    Clarity,
    Reason,
    Rod,
    Lake,
    Logged,
    ColumnCount
  };

  LogbookTableModel(QSqlDatabase db, QObject* parent);

  // Shows the casts of the filter, in the present order.
  void setFilter(const LogbookFilter& f);
  const LogbookFilter& filter() const { return filter_; }
  // Orders the rows in SQL; equal rows keep the order they were logged in.
  void sort(int column, Qt::SortOrder order) override;
  int sortColumn() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The value of a cell as stored in the log (a code, a number, a text).
  QVariant rawData(int row, int column) const { return QSqlQueryModel::data(index(row, column)); }

 private:
  void requery();

  QSqlDatabase db_;
  LogbookFilter filter_;
  int sortColumn_ = Logged;
  Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
};

}  // namespace lwk
