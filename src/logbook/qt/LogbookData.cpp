/*
 * Reads the logbook for the Logbook window, the lake map and CSV export through a LogbookReader's
 * read-only connection. The reader checks, in order, that the file exists, is a regular file,
 * opens, has a known version and has every column read later; only then is ok() true. FilterWhere
 * turns a LogbookFilter into a WHERE clause with positional values, which CountCasts,
 * ReadPatternCasts and ExportLogbookCsv join onto kFromCasts. Pattern charts read each cast once
 * into a compact PatternCast, give it a share of fishing time, and then bucket those casts by the
 * chosen grouping. The Name functions turn stored codes back into the words shown and exported.
 */
#include "logbook/qt/LogbookData.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <filesystem>

#include "logbook/LogbookSchema.h"
#include "shell/Game.h"

namespace lwk {

namespace {

// The casts table's outcome code for a landed fish; every landed-only query and the bass flag test
// against it.
constexpr int kLanded = 8;
// The time one cast counts as fishing at most: ten game minutes.
constexpr int kLongestCastSeconds = 600;
// Eight hours in seconds, the top of the clock range the casts table allows; a day's last cast is
// measured up to it.
constexpr int kDaySecondsTotal = 28800;

// Looks the code up by position in the list; a negative code or one past the end comes back as its
// own number (RetrieveName(7) gives "7"), so an unknown code still shows.
QString NameOf(int code, std::initializer_list<const char*> names) {
  if (code >= 0 && code < static_cast<int>(names.size())) return QString::fromUtf8(names.begin()[code]);
  return QString::number(code);
}

// SQLite's own codes for a database another connection holds.
bool Locked(const QSqlError& e) {
  const QString code = e.nativeErrorCode();
  return code == "5" || code == "6";
}

QString UnreadableMessage(const QString& path) {
  return "ERROR: Unable to read the logbook file\r" + path;
}

// Returns the query prepared and bound but not run, so each caller must exec it and check the
// result. Forward-only lets Qt drop rows already read, which matters for exports and pattern reads
// over many casts.
QSqlQuery Prepared(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(sql);
  for (const QVariant& v : values) q.addBindValue(v);
  return q;
}

// The leading and trailing spaces let a select list go in front and a WHERE clause follow without
// extra spacing.
constexpr const char* kFromCasts = " FROM casts c JOIN tournaments t ON t.id = c.tournament ";

}  // namespace

// Must name the same file as kLogbookFileName, which the writer opens in the player's folder.
QString LogbookFilePath(const Game& g) {
  return QDir(QString::fromStdString(g.PlayerFolder())).filePath("logbook.sqlite");
}

LogbookReader::LogbookReader(const QString& path) {
  static std::atomic<int> serial{0};
  // Each reader gets a connection name of its own, so two readers that exist at the same time
  // never share a Qt connection.
  connection_ = QString("lwk-logbook-window-%1").arg(++serial);
  // Only a regular file is opened: a folder, a FIFO or a device in the
  // logbook's place is no log (and a FIFO would hold the window forever).
  std::error_code ec;
  // Any failure to stat the path, not only a missing file, yields a status that exists() rejects,
  // so it reads as no log yet.
  const auto status = std::filesystem::status(path.toStdString(), ec);
  if (!std::filesystem::exists(status)) {
    error_ = "No cast has been logged yet.\rThe logbook begins with your next cast.";
    return;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error_ = UnreadableMessage(path);
    return;
  }
  // A connection is registered only from this point on; the destructor's contains() test covers
  // the early returns above, which registered none.
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
  db.setDatabaseName(path);
  // Never written through this connection; a log another program holds is
  // waited for briefly, then reported.
  db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250");
  if (!db.open()) {
    error_ = UnreadableMessage(path);
    return;
  }
  QSqlQuery q(db);
  // This first read of the file's header is where a locked file or one that is no database shows
  // up.
  if (!q.exec("PRAGMA user_version") || !q.next()) {
    error_ = Locked(q.lastError()) ? QString("The logbook is in use by another program.\rPlease try again later.")
                                   : UnreadableMessage(path);
    return;
  }
  const int version = q.value(0).toInt();
  if (version > kLogbookVersion) {
    error_ = "The logbook " + path + "\rwas written by a newer version of Lurewick\rand cannot be shown here.";
    return;
  }
  // Every column the window reads, asked for once: a file that lacks one is
  // no logbook of this game.
  q.finish();
  const bool columns =
      version == kLogbookVersion &&
      q.exec(
          "SELECT t.lake, t.lake_checksum, t.level, t.angler, t.started, c.day, c.clock, c.logged, c.rod_name, "
          "c.drawer, c.category, c.bait_name, c.colour_name, c.retrieve, c.cell_col, c.cell_row, c.tile, c.cover, "
          "c.depth, c.air_temp, c.water_temp, c.sky, c.wind_speed, c.wind_dir, c.clarity, c.formula, c.outcome, "
          "c.struck, c.species, c.weight, c.fate, c.reason FROM casts c JOIN tournaments t ON t.id = c.tournament "
          "LIMIT 0");
  if (!columns) {
    error_ = Locked(q.lastError()) ? QString("The logbook is in use by another program.\rPlease try again later.")
                                   : UnreadableMessage(path);
    return;
  }
  // ok_ is set only here, after every check has passed; each early return leaves error_ set and
  // ok_ false.
  ok_ = true;
}

LogbookReader::~LogbookReader() {
  {
    // The handle lives in its own block so it is gone before removeDatabase, which Qt expects to
    // be called with no QSqlDatabase of that connection still alive; false keeps Qt from opening a
    // closed connection.
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (db.isOpen()) db.close();
  }
  if (QSqlDatabase::contains(connection_)) QSqlDatabase::removeDatabase(connection_);
}

// Looks the connection up by name on each call without opening it; if the constructor returned
// before registering it, Qt hands back an invalid database.
QSqlDatabase LogbookReader::db() const {
  return QSqlDatabase::database(connection_, false);
}

QString RetrieveName(int code) {
  return NameOf(code, {"Slow", "Medium", "Fast", "Rippin", "Stop And Go"});
}

QString OutcomeName(int code) {
  return NameOf(code, {"No strike", "Snagged, freed", "Snagged, bait lost", "Shore cast", "Missed", "Lost",
                       "Line broken", "Cut short", "Landed"});
}

// 99 is handled apart from the listed codes 0..9; any other code outside the list shows as its
// number.
QString SpeciesName(int code) {
  if (code == 99) return "Panfish";
  return NameOf(code, {"Largemouth", "Smallmouth", "Spotted", "Striped Bass", "White Bass", "Northern Pike", "Pickerel",
                       "Drum", "Bowfin", "Walleye"});
}

QString FateName(int code) {
  return NameOf(code, {"Released (not a bass)", "Released short", "Released (too light)", "Into the livewell",
                       "Into the livewell, smallest culled"});
}

QString ReasonName(int code) {
  return NameOf(code,
                {"No step reached a fish", "No fish there", "Fish too wary", "Wrong retrieve", "Wrong bait category",
                 "Bait not to their taste", "Colour not to their taste", "Fish let it pass"});
}

QString SkyName(int code) {
  return NameOf(code, {"Sunny", "Cloudy", "Partly Cloudy", "Rain"});
}

QString ClarityName(int code) {
  return NameOf(code, {"Clear", "Stained", "Muddy"});
}

QString PlayLevelName(int code) {
  return NameOf(code, {"Practice", "Novice", "Intermediate", "Professional"});
}

QString WindName(int code) {
  return NameOf(code, {"North", "North East", "East", "South East", "South", "South West", "West", "North West"});
}

QString WaterName(int cover) {
  return cover ? "Cover" : "Open water";
}

// Whole minutes shown as h:mm: 5430 seconds is 90 minutes, which shows as "1:30"; a negative input
// shows as "0:00".
QString ClockName(int seconds) {
  const int minutes = std::max(0, seconds) / 60;
  return QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
}

// Each condition adds its ? together with its value in the same order, because the values bind by
// position. A negative field or an empty string adds no condition; kStrikesOnly is tested first
// and matches any cast with a strike instead of one outcome.
SqlWhere FilterWhere(const LogbookFilter& f) {
  QStringList parts;
  SqlWhere w;
  if (!f.lake.isEmpty()) {
    parts << "t.lake = ?";
    w.values << f.lake;
  }
  if (f.outcome == kStrikesOnly) {
    parts << "c.struck = 1";
  } else if (f.outcome >= 0) {
    parts << "c.outcome = ?";
    w.values << f.outcome;
  }
  if (f.species >= 0) {
    parts << "c.species = ?";
    w.values << f.species;
  }
  if (f.retrieve >= 0) {
    parts << "c.retrieve = ?";
    w.values << f.retrieve;
  }
  if (!f.category.isEmpty()) {
    parts << "c.category = ?";
    w.values << f.category;
  }
  // With no condition the clause is "1", so "WHERE 1" keeps every row.
  w.clause = parts.isEmpty() ? QString("1") : parts.join(" AND ");
  return w;
}

namespace {

// A query that fails gives an empty list, so the matching choice list just stays empty.
QStringList Texts(const QSqlDatabase& db, const QString& sql) {
  QStringList out;
  QSqlQuery q = Prepared(db, sql, {});
  if (q.exec())
    while (q.next()) out << q.value(0).toString();
  return out;
}

}  // namespace

QStringList LoggedLakes(const QSqlDatabase& db) {
  return Texts(db, "SELECT DISTINCT lake FROM tournaments ORDER BY lake");
}

QStringList LoggedCategories(const QSqlDatabase& db) {
  // Ordered by the lowest drawer number each name was logged under, then by name, so the list
  // follows the tacklebox drawers.
  return Texts(db, "SELECT category FROM casts GROUP BY category ORDER BY MIN(drawer), category");
}

std::vector<int> LoggedSpecies(const QSqlDatabase& db) {
  std::vector<int> out;
  QSqlQuery q = Prepared(db, "SELECT DISTINCT species FROM casts WHERE species IS NOT NULL ORDER BY species", {});
  if (q.exec())
    while (q.next()) out.push_back(q.value(0).toInt());
  return out;
}

// Counts the casts, strikes and landed fish that match the filter; COALESCE turns the SUMs of an
// empty match from NULL into 0. If the query fails, n is returned as it was constructed.
LogbookCounts CountCasts(const QSqlDatabase& db, const LogbookFilter& f) {
  const SqlWhere w = FilterWhere(f);
  QSqlQuery q =
      Prepared(db,
               QString("SELECT COUNT(*), COALESCE(SUM(c.struck), 0), COALESCE(SUM(c.outcome = %1), 0)").arg(kLanded) +
                   kFromCasts + "WHERE " + w.clause,
               w.values);
  LogbookCounts n;
  if (q.exec() && q.next()) n = {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
  return n;
}

std::vector<PersonalBest> PersonalBests(const QSqlDatabase& db) {
  std::vector<PersonalBest> out;
  // SQLite takes the other columns from the row that holds the MAX.
  QSqlQuery q = Prepared(db,
                         QString("SELECT c.species, MAX(c.weight), t.lake, c.logged") + kFromCasts +
                             QString("WHERE c.outcome = %1 AND c.species IS NOT NULL AND c.weight IS NOT NULL "
                                     "GROUP BY c.species ORDER BY c.species")
                                 .arg(kLanded),
                         {});
  if (q.exec())
    while (q.next())
      out.push_back({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toString(), q.value(3).toString()});
  return out;
}

QString PatternGroupingName(PatternGrouping g) {
  switch (g) {
    case PatternGrouping::Retrieve:
      return "Retrieve";
    case PatternGrouping::Category:
      return "Bait category";
    case PatternGrouping::Cover:
      return "Open water or cover";
    case PatternGrouping::DepthBand:
      return "Depth";
    case PatternGrouping::Hour:
      return "Hour of the day";
    case PatternGrouping::Sky:
      return "Sky";
    case PatternGrouping::Clarity:
      return "Water clarity";
    case PatternGrouping::WaterTemp:
      return "Water temperature";
  }
  return {};
}

PatternCasts ReadPatternCasts(const QSqlDatabase& db, const LogbookFilter& f) {
  PatternCasts out;
  const SqlWhere w = FilterWhere(f);
  // The small codes of a cast travel packed in one number (a hundred
  // thousand casts are read in a fraction of the time of a column each):
  // retrieve, drawer, sky and clarity in four bits each, then the cover,
  // strike and bass flags.
  QSqlQuery q = Prepared(db,
                         QString("SELECT c.tournament, c.day, c.clock, (c.retrieve & 15) | ((c.drawer & 15) << 4) | "
                                 "((c.sky & 15) << 8) | ((c.clarity & 15) << 12) | ((c.cover <> 0) << 16) | "
                                 "((c.struck <> 0) << 17) | "
                                 "((c.outcome = %1 AND COALESCE(c.species BETWEEN 0 AND 2, 0)) << 18), "
                                 "c.depth, c.water_temp")
                                 .arg(kLanded) +
                             kFromCasts + "WHERE " + w.clause,
                         w.values);
  if (!q.exec()) return out;
  struct When {
    qint64 tournament;
    int day;
  };
  std::vector<When> when;
  while (q.next()) {
    // when runs beside out.casts, index for index, and is used only by the sort and the time pass
    // below.
    when.push_back({q.value(0).toLongLong(), q.value(1).toInt()});
    // For example, retrieve 2, drawer 3, sky 1, clarity 0, with cover and strike set and not a
    // bass, arrives as 2 + 48 + 256 + 65536 + 131072 = 196914, and the masks below take it apart
    // again; each code must lie in 0..15 to come back unchanged.
    const int packed = q.value(3).toInt();
    PatternCast c;
    c.clock = q.value(2).toInt();
    c.retrieve = static_cast<std::int16_t>(packed & 15);
    c.drawer = static_cast<std::int16_t>((packed >> 4) & 15);
    c.sky = static_cast<std::int16_t>((packed >> 8) & 15);
    c.clarity = static_cast<std::int16_t>((packed >> 12) & 15);
    c.cover = (packed >> 16) & 1;
    c.struck = (packed >> 17) & 1;
    c.bass = (packed >> 18) & 1;
    c.depth = static_cast<std::int16_t>(q.value(4).toInt());
    c.waterTemp = static_cast<std::int16_t>(q.value(5).toInt());
    out.casts.push_back(c);
  }
  // The game time of each cast: until the next cast of the same day, at
  // most ten minutes; the day's last cast until the day's end, at most ten
  // minutes. A run across the lake between two casts is no fishing time.
  // (The casts come in the order they were logged; among casts of one
  // second that order stands.)
  std::vector<size_t> order(out.casts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (when[a].tournament != when[b].tournament) return when[a].tournament < when[b].tournament;
    if (when[a].day != when[b].day) return when[a].day < when[b].day;
    return out.casts[a].clock < out.casts[b].clock;
  });
  // The next entry in sorted order counts only if its tournament and day match; otherwise the cast
  // runs to kDaySecondsTotal. For example, casts at 1000, 1300 and 2500 of one day get 300, 600
  // (the 1200 capped) and 600 seconds (the gap to 28800, capped).
  for (size_t k = 0; k < order.size(); ++k) {
    PatternCast& c = out.casts[order[k]];
    int next = kDaySecondsTotal;
    if (k + 1 < order.size()) {
      const size_t n = order[k + 1];
      if (when[n].tournament == when[order[k]].tournament && when[n].day == when[order[k]].day)
        next = out.casts[n].clock;
    }
    // Two casts in the same second give the first one 0, and the clamp also turns a clock past the
    // day's end into 0.
    c.spent = std::clamp(next - c.clock, 0, kLongestCastSeconds);
  }
  // Each drawer's name, as its casts give it.
  QSqlQuery names = Prepared(
      db, QString("SELECT c.drawer, MIN(c.category)") + kFromCasts + "WHERE " + w.clause + " GROUP BY c.drawer",
      w.values);
  // When one drawer has several names, MIN keeps the alphabetically first; a drawer with no row
  // here gets an empty label in PatternGroups.
  if (names.exec())
    while (names.next()) out.categories[names.value(0).toInt()] = names.value(1).toString();
  return out;
}

// The key chosen for each cast is also the map's sort order, so groups come out in ascending key
// order: depth bands from shallow to deep, hours from first to last.
std::vector<PatternGroup> PatternGroups(const PatternCasts& casts, PatternGrouping g) {
  // The group's key of a cast, as the charts order them.
  auto keyOf = [g](const PatternCast& c) -> int {
    switch (g) {
      case PatternGrouping::Retrieve:
        return c.retrieve;
      case PatternGrouping::Category:
        return c.drawer;
      case PatternGrouping::Cover:
        return c.cover ? 1 : 0;
      case PatternGrouping::DepthBand:
        // Five-foot bands: 0..4 ft is band 0 and 5..9 ft is band 1; 20 ft and deeper share band 4,
        // and a negative depth falls in band 0.
        return std::min(std::max<int>(c.depth, 0) / 5, 4);
      case PatternGrouping::Hour:
        // Clock seconds become hours 0..7; a clock of 28800 or more counts as the eighth hour.
        return std::min(std::max(c.clock, 0) / 3600, 7);
      case PatternGrouping::Sky:
        return c.sky;
      case PatternGrouping::Clarity:
        return c.clarity;
      case PatternGrouping::WaterTemp:
        // Five-degree bands named by their lower bound: 67 gives 65, labelled 65-69°F.
        return c.waterTemp / 5 * 5;
    }
    return 0;
  };
  std::map<int, PatternGroup> byKey;
  for (const PatternCast& c : casts.casts) {
    PatternGroup& group = byKey[keyOf(c)];
    ++group.casts;
    group.strikes += c.struck ? 1 : 0;
    group.bass += c.bass ? 1 : 0;
    // Time is summed in hours, so a capped cast of 600 seconds adds about 0.167.
    group.hours += c.spent / 3600.0;
  }
  std::vector<PatternGroup> out;
  out.reserve(byKey.size());
  for (auto& [k, group] : byKey) {
    switch (g) {
      case PatternGrouping::Retrieve:
        group.label = RetrieveName(k);
        break;
      case PatternGrouping::Category: {
        const auto name = casts.categories.find(k);
        group.label = name == casts.categories.end() ? QString() : name->second;
        break;
      }
      case PatternGrouping::Cover:
        group.label = WaterName(k);
        break;
      case PatternGrouping::DepthBand:
        group.label = k >= 4 ? QString("20+ ft") : QString("%1-%2 ft").arg(k * 5).arg(k * 5 + 4);
        break;
      case PatternGrouping::Hour:
        group.label = QString("Hour %1").arg(k + 1);
        break;
      case PatternGrouping::Sky:
        group.label = SkyName(k);
        break;
      case PatternGrouping::Clarity:
        group.label = ClarityName(k);
        break;
      case PatternGrouping::WaterTemp:
        group.label = QString("%1-%2\u00B0F").arg(k).arg(k + 4);
        break;
    }
    out.push_back(std::move(group));
  }
  return out;
}

// Reads the casts again on every call; to chart several groupings from one read, call the other
// overload.
std::vector<PatternGroup> PatternGroups(const QSqlDatabase& db, PatternGrouping g, const LogbookFilter& f) {
  return PatternGroups(ReadPatternCasts(db, f), g);
}

// One row per cell of this lake where a fish was landed, matched by checksum rather than by name.
// COUNT(*) counts all landed fish, the first MAX treats a missing weight as 0, the SUM counts
// species 0..2, and the last MAX is NULL where no bass was landed, which reads as 0.
std::vector<CatchCell> CatchCells(const QSqlDatabase& db, const QString& lakeChecksum) {
  std::vector<CatchCell> out;
  QSqlQuery q =
      Prepared(db,
               QString("SELECT c.cell_col, c.cell_row, COUNT(*), MAX(COALESCE(c.weight, 0)), "
                       "SUM(c.species BETWEEN 0 AND 2), MAX(CASE WHEN c.species BETWEEN 0 AND 2 THEN c.weight END)") +
                   kFromCasts +
                   QString("WHERE c.outcome = %1 AND t.lake_checksum = ? GROUP BY c.cell_col, c.cell_row").arg(kLanded),
               {lakeChecksum});
  if (q.exec())
    while (q.next())
      out.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDouble(),
                     q.value(4).toInt(), q.value(5).toDouble()});
  return out;
}

// A text value that starts with =, +, -, @, tab or CR gets a leading apostrophe so a spreadsheet
// does not read it as a formula. Any value with a comma, a quote or a line break is then quoted
// with its inner quotes doubled, so say "hi", becomes "say ""hi"",".
QString CsvField(const QString& text, bool isText) {
  QString s = text;
  if (isText && !s.isEmpty() && QString("=+-@\t\r").contains(s.front())) s.prepend('\'');
  if (s.contains(',') || s.contains('"') || s.contains('\n') || s.contains('\r'))
    s = '"' + s.replace("\"", "\"\"") + '"';
  return s;
}

// Rows go out in the order they were logged (c.id), under the same filter as the window. QSaveFile
// replaces the target only at commit, so any early return leaves an existing file as it was.
bool ExportLogbookCsv(const QSqlDatabase& db, const LogbookFilter& f, const QString& path, QString* error) {
  auto fail = [&](const QString& message) {
    if (error) *error = message;
    return false;
  };
  const SqlWhere w = FilterWhere(f);
  QSqlQuery q = Prepared(db,
                         "SELECT t.lake, t.lake_checksum, t.level, t.angler, t.started, c.day, c.clock, c.logged, "
                         "c.rod_name, c.category, c.bait_name, c.colour_name, c.retrieve, c.cell_col, c.cell_row, "
                         "c.tile, c.cover, c.depth, c.air_temp, c.water_temp, c.sky, c.wind_speed, c.wind_dir, "
                         "c.clarity, c.formula, c.outcome, c.struck, c.species, c.weight, c.fate, c.reason" +
                             QString(kFromCasts) + "WHERE " + w.clause + " ORDER BY c.id",
                         w.values);
  if (!q.exec()) return fail("ERROR: Unable to read the logbook:\r" + q.lastError().text());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail("ERROR: Unable to write the file\r" + path);
  // One header for each selected column, 31 in all, in select order; the field list below must
  // keep the same order.
  static const char* const kHeader[] = {
      "Lake",         "Lake checksum", "Level",      "Angler",       "Tournament started",
      "Day",          "Clock",         "Logged",     "Rod",          "Category",
      "Bait",         "Colour",        "Retrieve",   "Column",       "Row",
      "Tile",         "Water",         "Depth (ft)", "Air temp (F)", "Water temp (F)",
      "Sky",          "Wind speed",    "Wind from",  "Clarity",      "Fish formula",
      "Outcome",      "Struck",        "Species",    "Weight (lb)",  "Fate",
      "Why no strike"};
  QStringList fields;
  for (const char* h : kHeader) fields << h;
  QByteArray out = fields.join(',').toUtf8() + "\r\n";
  auto text = [&](int i) { return CsvField(q.value(i).toString()); };
  // A NULL becomes an empty cell, as with the landed-only and no-strike columns of other casts.
  auto number = [&](int i) { return q.value(i).isNull() ? QString() : QString::number(q.value(i).toLongLong()); };
  auto named = [&](int i, QString (*name)(int)) {
    return q.value(i).isNull() ? QString() : CsvField(name(q.value(i).toInt()));
  };
  while (q.next()) {
    fields.clear();
    fields << text(0) << text(1) << named(2, PlayLevelName) << text(3) << text(4) << number(5)
           << ClockName(q.value(6).toInt()) << text(7) << text(8) << text(9) << text(10) << text(11)
           << named(12, RetrieveName) << number(13) << number(14) << number(15) << named(16, WaterName) << number(17)
           << number(18) << number(19) << named(20, SkyName) << number(21) << named(22, WindName)
           << named(23, ClarityName) << (q.value(24).toInt() ? "Yes" : "No") << named(25, OutcomeName)
           << (q.value(26).toInt() ? "Yes" : "No") << named(27, SpeciesName)
           << (q.value(28).isNull() ? QString() : QString::number(q.value(28).toDouble(), 'f', 2))
           << named(29, FateName) << named(30, ReasonName);
    out += fields.join(',').toUtf8() + "\r\n";
    // The text is written out about every megabyte, so a large log is never held in memory whole.
    if (out.size() > (1 << 20)) {
      if (file.write(out) != out.size()) return fail("ERROR: Unable to write the file\r" + path);
      out.clear();
    }
  }
  // Writes the remaining text and then commits; a short write or a failed commit reports that the
  // file could not be written.
  if (file.write(out) != out.size() || !file.commit()) return fail("ERROR: Unable to write the file\r" + path);
  return true;
}

}  // namespace lwk
