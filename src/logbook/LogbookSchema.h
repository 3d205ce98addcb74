#pragma once
// The logbook database's layout (version 1): the tables of tournaments,
// casts, weigh-ins and records, their indexes and the version number in
// PRAGMA user_version. The Logbook window reads these tables by their
// column names, so the layout and the codes below must not change without
// a new version and a migration.

#include <QSqlDatabase>
#include <QString>

namespace lwk {

// The layout version this game writes and reads.
constexpr int kLogbookVersion = 1;

// Creates the version-1 tables and indexes on an open database and sets
// user_version to 1, in one transaction. Tables that exist already are kept
// (safe to call again). False with a message in *error on failure.
bool CreateLogbookSchema(QSqlDatabase& db, QString* error);

}  // namespace lwk
