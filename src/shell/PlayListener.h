#pragma once
// What happened in play, announced to whoever keeps a log of it (the angler's
// logbook): every cast with its tackle, place, weather and outcome, every
// weigh-in and every record set. The core only calls the listener; it never
// reads anything back, so a game plays the same with a log or without one.

#include <string>

namespace lwk {

// How a cast ended. The values are stored in the logbook: keep them.
enum class CastOutcome {
  NoStrike = 0,
  SnagFreed = 1,
  SnagBaitLost = 2,
  ShoreCast = 3,
  Missed = 4,
  Lost = 5,
  LineBroken = 6,
  CutShort = 7,  // the day's end interrupted the cast
  Landed = 8,
};

// What became of a landed fish. Stored values.
enum class CatchFate {
  None = -1,
  ReleasedNotBass = 0,
  ReleasedShort = 1,
  ReleasedNoHeavier = 2,  // no heavier than the livewell's smallest
  IntoLiveWell = 3,
  Culled = 4,  // into the livewell, the smallest culled
};

// Why no fish struck, read from the fish of the cells the bait passed: the
// rung of the ladder the fish that came nearest to striking reached. Stored
// values; None where reasons are not kept (Intermediate, Professional).
enum class NoStrikeReason {
  None = -1,
  NoStepReachedFish = 0,  // under three steps, a shore cast, or a snag or Space ended it first
  NoFish = 1,
  TooWary = 2,
  WrongRetrieve = 3,
  WrongCategory = 4,
  BaitTooFar = 5,
  ColourTooFar = 6,
  LetItPass = 7,  // the offer fit; the fish did not look at that step
};

// The lake and tournament a cast or weigh-in belongs to.
struct PlaySession {
  std::string lake;
  std::string lakeChecksum;
  int level = 0;
  std::string angler;
};

struct CastEvent {
  PlaySession session;
  int day = 1;    // 1..3
  int clock = 0;  // seconds of the day's fishing time used when the line went out
  int rod = 0, drawer = 0, bait = 0, colour = 0, retrieve = 0;
  std::string rodName, category, baitName, colourName;
  int cellCol = 0, cellRow = 0, tile = 0, depth = 0;
  bool cover = false;  // any tile but open water
  int airTemp = 0, waterTemp = 0, sky = 0, windSpeed = 0, windDir = 0, clarity = 0;
  bool formula = false;
  CastOutcome outcome = CastOutcome::NoStrike;
  bool struck = false;
  int species = -1;   // landed only
  double weight = 0;  // landed only
  CatchFate fate = CatchFate::None;
  NoStrikeReason reason = NoStrikeReason::None;
};

struct WeighInEvent {
  PlaySession session;
  int day = 1;
  int fish = 0;
  double weight = 0;  // after the penalty
  double penalty = 0;
  int place = 0;  // 0 in practice
};

enum class RecordKind { BigFish = 0, BigStringer = 1 };
struct RecordEvent {
  PlaySession session;
  RecordKind kind = RecordKind::BigFish;
  double weight = 0;
  int species = -1;  // big fish only
};

class PlayListener {
 public:
  virtual ~PlayListener() = default;
  virtual void CastMade(const CastEvent& e) = 0;
  virtual void WeighedIn(const WeighInEvent& e) = 0;
  virtual void RecordSet(const RecordEvent& e) = 0;
};

}  // namespace lwk
