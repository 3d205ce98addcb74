#include "logbook/Logbook.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "logbook/LogbookSchema.h"
#include "shell/Game.h"

namespace lwk {

namespace {

// How long a write waits for another program holding the file before the
// log gives up: short, so play never stalls on it.
constexpr int kBusyTimeoutMs = 200;

QString Now() {
  return QDateTime::currentDateTime().toString(Qt::ISODate);
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QVariant OrNull(bool present, const QVariant& v) {
  return present ? v : QVariant();
}

std::string OpenFailure(const std::string& path, const QString& why) {
  return "The angler's logbook " + path + " cannot be used: " + why.toStdString() +
         ".\r\rThe game plays on without the logbook; your records and saved games are not affected.";
}

// The player's words for what SQLite said.
QString Why(const QSqlError& e) {
  const QString native = e.nativeErrorCode();
  const QString text = e.databaseText();
  if (native == "26" || text.contains("not a database")) return QStringLiteral("it is not a logbook file");
  if (native == "5" || native == "6" || text.contains("locked")) return QStringLiteral("another program is using it");
  if (native == "13" || text.contains("full")) return QStringLiteral("the disk is full");
  if (native == "8" || text.contains("readonly")) return QStringLiteral("it cannot be written here");
  if (native == "14" || text.contains("unable to open"))
    return QStringLiteral("it cannot be opened or created in this folder");
  return text.isEmpty() ? e.text() : text;
}

}  // namespace

std::string LogbookWriteFailedMessage(const std::string& detail) {
  return "The angler's logbook could not be written: " + detail +
         ".\r\rThe game plays on without the logbook; your records and saved games are not affected.";
}

Logbook::Logbook(QString connection) : connection_(std::move(connection)) {}

Logbook::~Logbook() {
  if (ready_ && !failed_) checkpoint();
  if (db_.isValid()) {
    db_.close();
    db_ = QSqlDatabase();
  }
  QSqlDatabase::removeDatabase(connection_);
}

std::unique_ptr<Logbook> Logbook::Open(const std::string& path, std::string* message) {
  static std::atomic<int> serial{0};
  auto fail = [&](const QString& why) -> std::unique_ptr<Logbook> {
    if (message) *message = OpenFailure(path, why);
    return nullptr;
  };
  const QFileInfo info(Text(path));
  if (info.exists() && (!info.isFile() || !info.isReadable()))
    return fail(info.isFile() ? QStringLiteral("it cannot be read") : QStringLiteral("it is not a logbook file"));
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
    return fail(QStringLiteral("Qt's SQLite driver (libqt6sql6-sqlite) is not installed"));

  std::unique_ptr<Logbook> log(new Logbook(QStringLiteral("lwk-logbook-%1").arg(++serial)));
  log->db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), log->connection_);
  log->db_.setDatabaseName(Text(path));
  log->db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!log->db_.open()) return fail(Why(log->db_.lastError()));

  QSqlQuery q(log->db_);
  // Reading the version reads the file's header: a file that is no
  // database, or one another program holds exclusively, stops here.
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return fail(Why(q.lastError()));
  const int version = q.value(0).toInt();
  if (version > kLogbookVersion) return fail(QStringLiteral("it was written by a newer version of the game"));
  if (version == 0) {
    // A database of another program is no logbook: never add tables to it.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) return fail(Why(q.lastError()));
    if (q.value(0).toInt() > 0) return fail(QStringLiteral("it is not a logbook file"));
  }
  // A write lock taken and given back: a file another program is writing,
  // or one that cannot be written, is found now rather than in play.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return fail(Why(q.lastError()));
  q.exec(QStringLiteral("ROLLBACK"));
  if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()) return fail(Why(q.lastError()));
  if (q.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
    return fail(QStringLiteral("it cannot be written here"));
  // With the journal a commit needs no sync of the disk: a killed game
  // loses at most the cast in progress. The journal is copied into the file
  // (the one step that waits for the disk) at each weigh-in and when the log
  // closes, never in the middle of a cast, so no write holds the window up
  // for longer than a frame.
  q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
  q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
  // Version 1 is the first layout: an empty file gets it; later layouts
  // migrate from here, one version at a time.
  if (version == 0) {
    QString error;
    if (!CreateLogbookSchema(log->db_, &error)) return fail(error);
  }
  log->ready_ = true;
  return log;
}

void Logbook::fail(const QString& detail) {
  db_.rollback();
  failed_ = true;
  if (onFailure) onFailure(LogbookWriteFailedMessage(detail.toStdString()));
}

std::optional<qint64> Logbook::tournamentFor(const PlaySession& s, int day) {
  const bool same = tournament_ && s.lake == session_.lake && s.lakeChecksum == session_.lakeChecksum &&
                    s.level == session_.level && s.angler == session_.angler;
  // A new tournament: another lake, level or angler, or its days begin again.
  if (same && day >= lastDay_ && day > weighedDay_) {
    lastDay_ = day;
    return tournament_;
  }
  QSqlQuery q(db_);
  q.prepare(
      QStringLiteral("INSERT INTO tournaments(lake, lake_checksum, level, angler, started) VALUES(?, ?, ?, ?, ?)"));
  for (const QVariant& v : {QVariant(Text(s.lake)), QVariant(Text(s.lakeChecksum)), QVariant(s.level),
                            QVariant(Text(s.angler)), QVariant(Now())})
    q.addBindValue(v);
  if (!q.exec()) {
    fail(Why(q.lastError()));
    return std::nullopt;
  }
  tournament_ = q.lastInsertId().toLongLong();
  session_ = s;
  lastDay_ = day;
  weighedDay_ = 0;
  return tournament_;
}

bool Logbook::begin() {
  if (failed_) return false;
  if (db_.transaction()) return true;
  fail(Why(db_.lastError()));
  return false;
}

bool Logbook::insert(const QString& sql, const QVariantList& values) {
  QSqlQuery q(db_);
  q.prepare(sql);
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) {
    fail(Why(q.lastError()));
    return false;
  }
  if (!db_.commit()) {
    fail(Why(db_.lastError()));
    return false;
  }
  return true;
}

void Logbook::CastMade(const CastEvent& e) {
  if (!begin()) return;
  const std::optional<qint64> t = tournamentFor(e.session, e.day);
  if (!t) return;
  const QString sql = QStringLiteral(
      "INSERT INTO casts(tournament, day, clock, logged, rod, drawer, bait, colour, retrieve, rod_name, category, "
      "bait_name, colour_name, cell_col, cell_row, tile, cover, depth, air_temp, water_temp, sky, wind_speed, "
      "wind_dir, clarity, formula, outcome, struck, species, weight, fate, reason) "
      "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  const bool landed = e.outcome == CastOutcome::Landed;
  insert(sql, {*t,
               e.day,
               e.clock,
               Now(),
               e.rod,
               e.drawer,
               e.bait,
               e.colour,
               e.retrieve,
               Text(e.rodName),
               Text(e.category),
               Text(e.baitName),
               Text(e.colourName),
               e.cellCol,
               e.cellRow,
               e.tile,
               e.cover ? 1 : 0,
               e.depth,
               e.airTemp,
               e.waterTemp,
               e.sky,
               e.windSpeed,
               e.windDir,
               e.clarity,
               e.formula ? 1 : 0,
               static_cast<int>(e.outcome),
               e.struck ? 1 : 0,
               OrNull(landed, e.species),
               OrNull(landed, e.weight),
               OrNull(landed && e.fate != CatchFate::None, static_cast<int>(e.fate)),
               OrNull(e.reason != NoStrikeReason::None, static_cast<int>(e.reason))});
}

void Logbook::WeighedIn(const WeighInEvent& e) {
  if (!begin()) return;
  const std::optional<qint64> t = tournamentFor(e.session, e.day);
  if (!t) return;
  if (!insert(QStringLiteral("INSERT INTO weighins(tournament, day, fish, weight, penalty, place, logged) "
                             "VALUES(?, ?, ?, ?, ?, ?, ?)"),
              {*t, e.day, e.fish, e.weight, e.penalty, e.place, Now()}))
    return;
  weighedDay_ = e.day;
  checkpoint();
}

void Logbook::checkpoint() {
  // Passive: skipped for now when a reader holds the file.
  QSqlQuery(db_).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

void Logbook::RecordSet(const RecordEvent& e) {
  if (!begin()) return;
  // A record belongs to the tournament being played, weighed in or not.
  const std::optional<qint64> t = tournament_ ? tournament_ : tournamentFor(e.session, 1);
  if (!t) return;
  insert(QStringLiteral("INSERT INTO records(tournament, kind, weight, species, logged) VALUES(?, ?, ?, ?, ?)"),
         {*t, static_cast<int>(e.kind), e.weight, OrNull(e.kind == RecordKind::BigFish, e.species), Now()});
}

std::unique_ptr<Logbook> AttachLogbook(Game& g) {
  std::string message;
  std::unique_ptr<Logbook> log = Logbook::Open(g.PlayerFolder() + kLogbookFileName, &message);
  if (!log) {
    const auto hold = g.HoldMainTimer();
    g.Message(BoxKind::Plain, message);
    return nullptr;
  }
  log->onFailure = [&g](const std::string& text) {
    g.listener = nullptr;
    const auto hold = g.HoldMainTimer();
    g.Message(BoxKind::Plain, text);
  };
  g.listener = log.get();
  return log;
}

}  // namespace lwk
