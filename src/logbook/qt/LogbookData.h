#pragma once
// What the Logbook window reads from the angler's logbook: a read-only
// connection of its own to the file, the names of the logbook's codes, the
// filters of the table as bound SQL, the pattern figures grouped in SQL, the
// personal bests, the catches of one lake for the map, and the export of the
// log to CSV. Everything here is plain SQL over the logbook's tables, so the
// window works on a log of any size without reading it into memory.

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <map>
#include <vector>

#include "lake/qt/TLakeMap.h"

namespace lwk {

class Game;

// The logbook's file in the player's folder.
QString LogbookFilePath(const Game& g);

// A read-only connection to the logbook, under a connection name of its own,
// closed and removed when the reader goes. A log that is missing, not a
// regular file, unreadable, not a logbook, from a newer version of the game
// or locked by another program leaves ok() false and the player's message in
// error(); the file is never created or changed.
class LogbookReader {
 public:
  explicit LogbookReader(const QString& path);
  ~LogbookReader();
  LogbookReader(const LogbookReader&) = delete;
  LogbookReader& operator=(const LogbookReader&) = delete;

  bool ok() const { return ok_; }
  const QString& error() const { return error_; }
  QSqlDatabase db() const;

 private:
  QString connection_;
  QString error_;
  bool ok_ = false;
};

// The names of the logbook's codes as the window and the CSV show them; an
// unknown code reads as its number.
QString RetrieveName(int code);
QString OutcomeName(int code);
QString SpeciesName(int code);
QString FateName(int code);
QString ReasonName(int code);
QString SkyName(int code);
QString ClarityName(int code);
QString PlayLevelName(int code);
QString WindName(int code);
// Open water or cover.
QString WaterName(int cover);
// The game clock of a cast (seconds of the day's fishing used) as h:mm.
QString ClockName(int seconds);

// What the table (and the CSV and the patterns) shows: every value unset
// shows everything.
constexpr int kAnyCode = -1;
constexpr int kStrikesOnly = -2;  // the outcome filter's "every strike"
struct LogbookFilter {
  QString lake;             // a lake's name
  int outcome = kAnyCode;   // an outcome code, or kStrikesOnly
  int species = kAnyCode;   // landed fish of this species
  int retrieve = kAnyCode;  // a retrieve code
  QString category;         // a tacklebox drawer's name
  bool operator==(const LogbookFilter&) const = default;
};

// The filter as a WHERE clause over casts c joined with tournaments t, with
// one ? per value; "1" when nothing is filtered.
struct SqlWhere {
  QString clause;
  QVariantList values;
};
SqlWhere FilterWhere(const LogbookFilter& f);

// The lakes, tacklebox drawers and species of the log, for the filters.
QStringList LoggedLakes(const QSqlDatabase& db);
QStringList LoggedCategories(const QSqlDatabase& db);
std::vector<int> LoggedSpecies(const QSqlDatabase& db);

// Casts, strikes and fish landed under a filter.
struct LogbookCounts {
  qint64 casts = 0;
  qint64 strikes = 0;
  qint64 landed = 0;
};
LogbookCounts CountCasts(const QSqlDatabase& db, const LogbookFilter& f);

// The heaviest fish landed of each species, lightest species code first.
struct PersonalBest {
  int species = 0;
  double weight = 0;
  QString lake;
  QString logged;
};
std::vector<PersonalBest> PersonalBests(const QSqlDatabase& db);

// The pattern view's groupings.
enum class PatternGrouping { Retrieve, Category, Cover, DepthBand, Hour, Sky, Clarity, WaterTemp };
constexpr int kPatternGroupings = 8;
QString PatternGroupingName(PatternGrouping g);

// One group's figures: its casts, the strikes among them, the bass landed,
// and the game hours they took (the time from each cast to the next of that
// day, at most ten game minutes, so a run across the lake between casts does
// not count as fishing).
struct PatternGroup {
  QString label;
  qint64 casts = 0;
  qint64 strikes = 0;
  qint64 bass = 0;
  double hours = 0;
  double strikesPerCast() const { return casts > 0 ? static_cast<double>(strikes) / static_cast<double>(casts) : 0; }
  double bassPerHour() const { return hours > 0 ? static_cast<double>(bass) / hours : 0; }
};
// One cast as the pattern charts group it.
struct PatternCast {
  std::int16_t retrieve = 0, drawer = 0, depth = 0, sky = 0, clarity = 0, waterTemp = 0;
  std::int32_t clock = 0;  // seconds of the day used when the line went out
  std::int32_t spent = 0;  // game seconds it counts as fishing
  bool cover = false, struck = false, bass = false;
};
// The casts a filter keeps, read with one query so that every grouping of
// them is counted in memory: switching the grouping reads nothing again.
// Each cast's time runs to the next cast the filter keeps on that day: the
// charts filter by lake only, which keeps whole days.
struct PatternCasts {
  std::vector<PatternCast> casts;
  std::map<int, QString> categories;  // a drawer's name by its number
};
PatternCasts ReadPatternCasts(const QSqlDatabase& db, const LogbookFilter& f);
// The groups in their natural order (retrieves by code, depth shallow first,
// ...); only groups with casts appear.
std::vector<PatternGroup> PatternGroups(const PatternCasts& casts, PatternGrouping g);
// The same from the log: the casts read, then grouped.
std::vector<PatternGroup> PatternGroups(const QSqlDatabase& db, PatternGrouping g, const LogbookFilter& f);

// The cells of one lake (by its checksum) where fish were landed, as the
// lake map marks them: how many and the heaviest, and how many bass
// (largemouth, smallmouth, spotted) and the heaviest of those.
using CatchCell = MapCatch;
std::vector<CatchCell> CatchCells(const QSqlDatabase& db, const QString& lakeChecksum);

// A CSV field: quoted when it holds a comma, a quote or a line break, its
// quotes doubled; a text that a spreadsheet would take for a formula (it
// begins with =, +, -, @, a tab or a carriage return) starts with a ' first.
QString CsvField(const QString& text, bool isText = true);
// Writes the casts the filter shows, oldest first, one line each with a
// header line, to path (replaced whole or not at all). False with the
// player's message in *error.
bool ExportLogbookCsv(const QSqlDatabase& db, const LogbookFilter& f, const QString& path, QString* error);

}  // namespace lwk
