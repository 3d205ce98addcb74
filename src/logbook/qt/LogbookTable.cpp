/*
 * Each change of filter or sort builds the table's query again in SQL. requery joins casts with
 * tournaments, reads one column for each entry of kColumns, applies FilterWhere's clause with its
 * bound values, and orders by the chosen column, then by id. data() then shows the stored codes as
 * names and right-aligns the number columns, while rawData still gives the stored values. kColumns
 * must keep the Column enum's order and count, because one column index picks both what is read
 * and what is sorted.
 */
#include "logbook/qt/LogbookTable.h"

#include <QSqlQuery>

namespace lwk {

namespace {

// What a column reads and what it sorts by can differ: Rod shows c.rod_name but sorts by c.rod,
// and Logged sorts by c.id.
struct TableColumn {
  const char* heading;
  const char* select;  // what the query reads
  const char* order;   // what the column sorts by
};

// The log's id is the order of logging: "Logged" sorts by it, and every sort
// falls back on it, so the rows of a sort never change places between runs.
constexpr TableColumn kColumns[LogbookTableModel::ColumnCount] = {
    {"Day", "c.day", "c.day"},
    {"Time", "c.clock", "c.clock"},
    {"Species", "c.species", "c.species"},
    {"Weight", "c.weight", "c.weight"},
    {"Outcome", "c.outcome", "c.outcome"},
    {"Fate", "c.fate", "c.fate"},
    {"Bait", "c.bait_name", "c.bait_name"},
    {"Colour", "c.colour_name", "c.colour_name"},
    {"Retrieve", "c.retrieve", "c.retrieve"},
    {"Category", "c.category", "c.category"},
    {"Water", "c.cover", "c.cover"},
    {"Depth", "c.depth", "c.depth"},
    {"Sky", "c.sky", "c.sky"},
    {"Water Temp", "c.water_temp", "c.water_temp"},
    {"Clarity", "c.clarity", "c.clarity"},
    {"Why No Strike", "c.reason", "c.reason"},
    {"Rod", "c.rod_name", "c.rod"},
    {"Lake", "t.lake", "t.lake"},
    {"Logged", "c.logged", "c.id"},
};

}  // namespace

LogbookTableModel::LogbookTableModel(QSqlDatabase db, QObject* parent) : QSqlQueryModel(parent), db_(std::move(db)) {
  requery();
}

void LogbookTableModel::setFilter(const LogbookFilter& f) {
  filter_ = f;
  requery();
}

void LogbookTableModel::sort(int column, Qt::SortOrder order) {
  // A column outside the enum is ignored, so the rows keep their present order.
  if (column < 0 || column >= ColumnCount) return;
  sortColumn_ = column;
  sortOrder_ = order;
  requery();
}

void LogbookTableModel::requery() {
  QStringList select;
  for (const TableColumn& c : kColumns) select << c.select;
  const SqlWhere w = FilterWhere(filter_);
  const char* direction = sortOrder_ == Qt::AscendingOrder ? " ASC" : " DESC";
  QString sql = "SELECT " + select.join(", ") + " FROM casts c JOIN tournaments t ON t.id = c.tournament WHERE " +
                w.clause + " ORDER BY " + kColumns[sortColumn_].order + direction;
  // The tiebreak on c.id runs in the same direction, so in a descending sort equal rows come
  // latest-logged first. Logged already sorts by c.id and needs no tiebreak.
  if (sortColumn_ != Logged) sql += QString(", c.id") + direction;
  // Not forward-only: the model seeks back to the rows it has fetched.
  QSqlQuery q(db_);
  q.prepare(sql);
  // The values are bound by position, in the order of the clause's ? marks.
  for (const QVariant& v : w.values) q.addBindValue(v);
  q.exec();
  setQuery(std::move(q));
  for (int c = 0; c < ColumnCount; ++c) setHeaderData(c, Qt::Horizontal, kColumns[c].heading);
}

QVariant LogbookTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = index.column();
  if (role == Qt::TextAlignmentRole) {
    switch (column) {
      case Day:
      case Clock:
      case Depth:
      case WaterTemp:
      case Weight:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      default:
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  // Any role other than display and alignment passes through unchanged.
  if (role != Qt::DisplayRole) return QSqlQueryModel::data(index, role);
  const QVariant v = QSqlQueryModel::data(index, role);
  // A NULL shows as an empty cell, not as code 0's name, which toInt() would give.
  if (v.isNull()) return QString();
  const int code = v.toInt();
  switch (column) {
    case Logged:
      // The T of the stored timestamp becomes a space, and cutting to 16 characters keeps the
      // date, hours and minutes.
      return v.toString().replace('T', ' ').left(16);
    case Clock:
      return ClockName(code);
    case Retrieve:
      return RetrieveName(code);
    case Water:
      return WaterName(code);
    case Depth:
      return QString("%1 ft").arg(code);
    case Sky:
      return SkyName(code);
    case WaterTemp:
      return QString("%1\u00B0F").arg(code);
    case Clarity:
      return ClarityName(code);
    case Outcome:
      return OutcomeName(code);
    case Species:
      return SpeciesName(code);
    case Weight:
      return QString::number(v.toDouble(), 'f', 2);
    case Fate:
      return FateName(code);
    case Reason:
      return ReasonName(code);
    // Day, Bait, Colour, Category, Rod and Lake show the stored value as it is.
    default:
      return v;
  }
}

}  // namespace lwk
