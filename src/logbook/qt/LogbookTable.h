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
  // The table's columns, in order.
  enum Column {
    Logged,
    Lake,
    Day,
    Clock,
    Rod,
    Category,
    Bait,
    Colour,
    Retrieve,
    Water,
    Depth,
    Sky,
    WaterTemp,
    Clarity,
    Outcome,
    Species,
    Weight,
    Fate,
    Reason,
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
