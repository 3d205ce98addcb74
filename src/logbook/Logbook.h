#pragma once
// The angler's logbook: the play listener that keeps every cast, weigh-in and
// record in one SQLite file (write-ahead journal, one transaction per cast).
// A file that cannot serve as the log (unreadable, not a database, locked by
// another program, from a newer version, in a folder that cannot be written,
// a full disk) gives one clear message and the game plays on without it; the
// logbook never touches any other file of the player.

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/PlayListener.h"

namespace lwk {

class Game;

// The logbook's file in the player's folder.
constexpr const char* kLogbookFileName = "logbook.sqlite";

class Logbook : public PlayListener {
 public:
  // Opens the log at path, creating it (or its tables) when it is new, and
  // migrating an older layout. Null with the player's message in *message
  // when the file cannot serve as the log; the file is then left as it was.
  static std::unique_ptr<Logbook> Open(const std::string& path, std::string* message);
  ~Logbook() override;
  Logbook(const Logbook&) = delete;
  Logbook& operator=(const Logbook&) = delete;

  void CastMade(const CastEvent& e) override;
  void WeighedIn(const WeighInEvent& e) override;
  void RecordSet(const RecordEvent& e) override;

  // Called once when a write fails (a full disk, the file taken away): the
  // log stops and writes nothing more.
  std::function<void(const std::string& message)> onFailure;
  bool failed() const { return failed_; }

 private:
  explicit Logbook(QString connection);
  std::optional<qint64> tournamentFor(const PlaySession& s, int day);
  // Opens the transaction of one event: false when the log has failed or
  // fails now.
  bool begin();
  // Writes one row and commits the event's transaction; on a failure the
  // log is given up with its message.
  bool insert(const QString& sql, const QVariantList& values);
  void fail(const QString& detail);
  // Copies the journal's writes into the file and lets the journal start over.
  void checkpoint();

  QString connection_;
  QSqlDatabase db_;
  bool ready_ = false;  // opened as the log; a file refused is never written
  bool failed_ = false;
  std::optional<qint64> tournament_;
  PlaySession session_;
  int lastDay_ = 0;
  int weighedDay_ = 0;
};

// The message shown when the log fails while playing.
std::string LogbookWriteFailedMessage(const std::string& detail);

// Opens the logbook of the player's folder and attaches it to the game. On
// failure shows the one message (with MainTimer held) and the game plays on
// without the log. The game's listener is cleared when a write fails later.
std::unique_ptr<Logbook> AttachLogbook(Game& g);

}  // namespace lwk
