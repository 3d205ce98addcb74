/*
 * Builds a test logbook database. The constructor opens a named QSQLITE connection, can switch it
 * to WAL journaling, and creates the schema. addTournament and addCast then insert rows through
 * prepared statements. Each helper looks the connection up by name through db() instead of keeping
 * a QSqlDatabase member, so close() can release every handle before removing the connection. A
 * failed open, schema creation or statement throws std::runtime_error with the driver's message.
 */
#pragma once
// A logbook file made for a test: the game's own tables (CreateLogbookSchema)
// and the rows a test adds, written through a connection of its own that is
// closed before the window reads the file.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

#include "logbook/LogbookSchema.h"

namespace lwk {

// Defaults for one cast row. An empty optional is written as NULL, and outcome alone decides the
// struck column.
struct FixtureCast {
  qint64 tournament = 1;
  int day = 1;
  int clock = 0;
  int rod = 1;
  int drawer = 0;
  QString category = "Plastic Worms";
  QString bait = "Ribbon Tail";
  QString colour = "Motor Oil";
  int retrieve = 0;
  int col = 10;
  int row = 10;
  int cover = 0;
  int depth = 8;
  int airTemp = 72;
  int waterTemp = 66;
  int sky = 0;
  int clarity = 0;
  int outcome = 0;
  std::optional<int> species;
  std::optional<double> weight;
  std::optional<int> fate;
  std::optional<int> reason;
};

class LogbookFile {
 public:
  // wal: the write-ahead journal the game's log keeps.
  explicit LogbookFile(const QString& path, bool wal = true, const QString& connection = "lwk-test-logbook-writer")
      : connection_(connection) {
    // addDatabase keys connections by name, so two LogbookFile objects open at once need different
    // connection names.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
    db.setDatabaseName(path);
    QString error;
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    // WAL is requested before the schema, so the tables are created under that journal mode.
    if (wal) QSqlQuery(db).exec("PRAGMA journal_mode=WAL");
    if (!CreateLogbookSchema(db, &error)) throw std::runtime_error(error.toStdString());
  }
  // Runs one statement (a PRAGMA, a transaction's start or end).
  void exec(const QString& sql) {
    QSqlQuery q(db());
    if (!q.exec(sql)) throw std::runtime_error(q.lastError().text().toStdString());
  }
  ~LogbookFile() { close(); }
  LogbookFile(const LogbookFile&) = delete;
  LogbookFile& operator=(const LogbookFile&) = delete;

  // Passing open=false means fetching the handle never reopens a connection that close() has
  // already closed.
  QSqlDatabase db() const { return QSqlDatabase::database(connection_, false); }

  qint64 addTournament(const QString& lake, const QString& checksum, int level = 1, const QString& angler = "Casey",
                       const QString& started = "2026-06-14T09:00:00") {
    QSqlQuery q(db());
    q.prepare("INSERT INTO tournaments(lake, lake_checksum, level, angler, started) VALUES(?, ?, ?, ?, ?)");
    for (const QVariant& v : {QVariant(lake), QVariant(checksum), QVariant(level), QVariant(angler), QVariant(started)})
      q.addBindValue(v);
    run(q);
    // The new row's id is what a FixtureCast's tournament field refers to.
    return q.lastInsertId().toLongLong();
  }

  void addCast(const FixtureCast& c) {
    QSqlQuery q(db());
    // The literal 0s fill bait, colour, tile and formula, and 5 and 2 fill wind_speed and
    // wind_dir. That leaves 25 placeholders, matching the 25 values bound below in column order.
    q.prepare(
        "INSERT INTO casts(tournament, day, clock, logged, rod, drawer, bait, colour, retrieve, rod_name, category, "
        "bait_name, colour_name, cell_col, cell_row, tile, cover, depth, air_temp, water_temp, sky, wind_speed, "
        "wind_dir, clarity, formula, outcome, struck, species, weight, fate, reason) "
        "VALUES(?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 5, 2, ?, 0, ?, ?, ?, ?, ?, ?)");
    // Turns an unset optional into a null QVariant, which is stored as SQL NULL.
    auto opt = [](const auto& o) { return o ? QVariant(*o) : QVariant(); };
    // Clock is seconds after 08:00. For example, clock 2400 gives hour 8 and minute 40 % 60 = 40.
    // Day 1 becomes day-of-month 14.
    const int hour = 8 + c.clock / 3600;
    const QString logged = QString("2026-06-%1T%2:%3:00")
                               .arg(13 + c.day)
                               .arg(hour, 2, 10, QChar('0'))
                               .arg(c.clock / 60 % 60, 2, 10, QChar('0'));
    // Outcomes 4 and above count as strikes. The fixture log's 4, 6 and 8 are struck; 0 and 2 are
    // not.
    const bool struck = c.outcome >= 4;
    for (const QVariant& v : {QVariant(c.tournament),
                              QVariant(c.day),
                              QVariant(c.clock),
                              QVariant(logged),
                              QVariant(c.rod),
                              QVariant(c.drawer),
                              QVariant(c.retrieve),
                              QVariant(QString("Rod %1").arg(c.rod)),
                              QVariant(c.category),
                              QVariant(c.bait),
                              QVariant(c.colour),
                              QVariant(c.col),
                              QVariant(c.row),
                              QVariant(c.cover),
                              QVariant(c.depth),
                              QVariant(c.airTemp),
                              QVariant(c.waterTemp),
                              QVariant(c.sky),
                              QVariant(c.clarity),
                              QVariant(c.outcome),
                              QVariant(struck ? 1 : 0),
                              opt(c.species),
                              opt(c.weight),
                              opt(c.fate),
                              opt(c.reason)})
      q.addBindValue(v);
    run(q);
  }

  void close() {
    // Returns early once the connection is gone, so the destructor does nothing after an explicit
    // close().
    if (!QSqlDatabase::contains(connection_)) return;
    {
      QSqlDatabase d = db();
      d.close();
    }
    QSqlDatabase::removeDatabase(connection_);
  }

 private:
  // Executes an already prepared and bound query, and turns a failure into an exception.
  static void run(QSqlQuery& q) {
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
  }
  QString connection_;
};

}  // namespace lwk
