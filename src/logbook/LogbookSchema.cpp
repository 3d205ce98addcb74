#include "logbook/LogbookSchema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lwk {

namespace {

// The version-1 layout. Codes are plain integers; the writer's enums use the
// same values.
constexpr const char* kSchemaV1[] = {
    // One row per tournament (or practice session) played on a lake.
    R"(CREATE TABLE IF NOT EXISTS tournaments(
  id            INTEGER PRIMARY KEY,
  lake          TEXT    NOT NULL,   -- lake name as the game shows it
  lake_checksum TEXT    NOT NULL,
  level         INTEGER NOT NULL,   -- 0 Practice, 1 Novice, 2 Intermediate, 3 Professional
  angler        TEXT    NOT NULL,   -- the entry form's name ('' in practice)
  started       TEXT    NOT NULL    -- local ISO-8601 date-time when play on it began
))",
    // One row per cast the cast operation made.
    R"(CREATE TABLE IF NOT EXISTS casts(
  id          INTEGER PRIMARY KEY,
  tournament  INTEGER NOT NULL REFERENCES tournaments(id),
  day         INTEGER NOT NULL,     -- 1..3
  clock       INTEGER NOT NULL,     -- seconds of the day's fishing time used when the line went out (0..28800);
                                    -- game hour of the day = clock / 3600 (0..7)
  logged      TEXT    NOT NULL,     -- local ISO-8601 date-time
  rod         INTEGER NOT NULL,     -- rod number, as in the rod box
  drawer      INTEGER NOT NULL,     -- tacklebox drawer = bait category
  bait        INTEGER NOT NULL,
  colour      INTEGER NOT NULL,
  retrieve    INTEGER NOT NULL,     -- 0 Slow, 1 Medium, 2 Fast, 3 Rippin, 4 Stop And Go
  rod_name    TEXT    NOT NULL,     -- names as the tackle windows show them
  category    TEXT    NOT NULL,     -- the drawer's name
  bait_name   TEXT    NOT NULL,
  colour_name TEXT    NOT NULL,
  cell_col    INTEGER NOT NULL,     -- the bait's landing cell (0..199 across the lake's 200 x 200 cells)
  cell_row    INTEGER NOT NULL,
  tile        INTEGER NOT NULL,     -- tile value of that cell
  cover       INTEGER NOT NULL,     -- 0 open water, 1 cover (any non-open water tile)
  depth       INTEGER NOT NULL,     -- feet at the landing cell
  air_temp    INTEGER NOT NULL,     -- the day's weather
  water_temp  INTEGER NOT NULL,
  sky         INTEGER NOT NULL,     -- 0 Sunny, 1 Cloudy, 2 Partly Cloudy, 3 Rain
  wind_speed  INTEGER NOT NULL,
  wind_dir    INTEGER NOT NULL,     -- 0 North .. 7 North West
  clarity     INTEGER NOT NULL,     -- 0 Clear, 1 Stained, 2 Muddy
  formula     INTEGER NOT NULL,     -- 1 when the fish formula was in effect
  outcome     INTEGER NOT NULL,     -- 0 no strike, 1 snag freed, 2 snag bait lost, 3 shore cast, 4 missed,
                                    -- 5 lost, 6 line broken, 7 cut short by the day's end, 8 landed
  struck      INTEGER NOT NULL,     -- 1 when a fish struck (outcomes 4..8, and 7 when cut during hook-set/fight)
  species     INTEGER,              -- landed only: 0 Largemouth, 1 Smallmouth, 2 Spotted, 3.. the other species
  weight      REAL,                 -- landed only, pounds
  fate        INTEGER,              -- landed only: 0 released (not a bass), 1 released short,
                                    -- 2 released (no heavier than the livewell's smallest), 3 into the livewell,
                                    -- 4 into the livewell, the smallest culled
  reason      INTEGER               -- no-strike casts at Practice and Novice only, else NULL:
                                    -- 0 no step reached a fish, 1 no fish in those cells, 2 fish too wary,
                                    -- 3 none takes this retrieve, 4 retrieve fits but not the bait category,
                                    -- 5 category fits, bait model too far, 6 model fits, colour too far,
                                    -- 7 the offer fit and the fish let it pass
))",
    // The Logbook window's queries: a tournament's days, personal bests per
    // species, and the patterns by retrieve.
    "CREATE INDEX IF NOT EXISTS casts_by_tournament ON casts(tournament, day)",
    "CREATE INDEX IF NOT EXISTS casts_by_species ON casts(species, weight) WHERE species IS NOT NULL",
    "CREATE INDEX IF NOT EXISTS casts_by_retrieve ON casts(retrieve)",
    // One row per weigh-in.
    R"(CREATE TABLE IF NOT EXISTS weighins(
  id         INTEGER PRIMARY KEY,
  tournament INTEGER NOT NULL REFERENCES tournaments(id),
  day        INTEGER NOT NULL,      -- 1..3
  fish       INTEGER NOT NULL,      -- fish weighed
  weight     REAL    NOT NULL,      -- day weight after the penalty
  penalty    REAL    NOT NULL,      -- dead-fish penalty, pounds
  place      INTEGER NOT NULL,      -- the player's place after this day (1..41; 0 in practice)
  logged     TEXT    NOT NULL
))",
    // One row per big-fish or big-stringer record set.
    R"(CREATE TABLE IF NOT EXISTS records(
  id         INTEGER PRIMARY KEY,
  tournament INTEGER NOT NULL REFERENCES tournaments(id),
  kind       INTEGER NOT NULL,      -- 0 big fish, 1 big stringer
  weight     REAL    NOT NULL,
  species    INTEGER,               -- big fish only
  logged     TEXT    NOT NULL
))",
};

}  // namespace

bool CreateLogbookSchema(QSqlDatabase& db, QString* error) {
  // Hands the error text to the caller and undoes the transaction, so statements that ran before
  // the failing one leave nothing behind; it returns false so each failing step can end the
  // function in one expression.
  auto fail = [&](const QSqlError& e) {
    if (error) *error = e.text();
    db.rollback();
    return false;
  };
  // No transaction could begin and nothing has run yet, so there is nothing to roll back and only
  // the message is passed on.
  if (!db.transaction()) {
    if (error) *error = db.lastError().text();
    return false;
  }
  QSqlQuery q(db);
  // The statements run one after another through the same query object; the first failure stops
  // the loop and rolls back everything before it.
  for (const char* statement : kSchemaV1) {
    if (!q.exec(QString::fromUtf8(statement))) return fail(q.lastError());
  }
  // The version is set inside the same transaction as the tables, so a reader that sees
  // user_version 1 also sees every table and index of that layout.
  if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kLogbookVersion))) return fail(q.lastError());
  // A commit that fails is rolled back as well, leaving the file with no new tables and its old
  // version number.
  if (!db.commit()) return fail(db.lastError());
  return true;
}

}  // namespace lwk
