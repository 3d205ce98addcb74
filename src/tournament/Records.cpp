#include "tournament/Records.h"

#include <charconv>

#include "shell/Files.h"
#include "shell/Game.h"
#include "shell/PlayerFiles.h"
#include "shell/Text1252.h"
#include "tournament/Livewell.h"
#include "tournament/RecordsFile.h"
#include "tournament/Standings.h"

namespace lwk {

namespace {

constexpr const char* kBigFishFile = "BigFish.btp";
constexpr const char* kBigStringerFile = "BigStr.btp";
constexpr const char* kBigFishWriteError = "Error writing Big Fish file.";
constexpr const char* kBigStringerWriteError = "ERROR: Unable to update Big Stringer file.";
// A records file that failed to load is copied aside whole before it is
// rewritten; one longer than this holds no records worth keeping and is left
// alone.
constexpr std::size_t kRecordsBackupMaxBytes = 1024 * 1024;

// A text as its records field keeps it: at most maxLen single-byte characters.
std::string FieldText(const std::string& s, std::size_t maxLen) {
  return FromWindows1252(ToWindows1252(s, maxLen));
}

std::string RecordWeightText(double weight) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, weight, std::chars_format::fixed, 2);
  return std::string(buf, res.ptr).substr(0, 5);
}

// Reads one records file into its (already emptied) table; false when it
// exists but cannot be read whole.
template <class Table, class Decode>
bool ReadRecordsFile(const std::string& path, std::size_t recordSize, Table& table, Decode decode) {
  // Only the kept records are read: bytes after them carry nothing.
  const OutsideFile bytes = ReadOutsideFile(path, kRecordsKept * recordSize, Overlong::ReadStart);
  if (bytes.fault == OutsideFileFault::Missing) return true;
  if (!bytes) return false;
  return decode(*bytes, table).complete;
}

// Rewrites one records file. A file that failed to load is first kept beside
// it as <name>.bak, so the records it may still hold are never lost to the
// new table; when that copy cannot be made the file is left alone.
bool WriteRecordsFile(Game& g, const std::string& path, const std::string& bytes, bool& loadFailed,
                      const char* errorText) {
  // A game that has no folder yet (before start-up) keeps no records.
  if (g.GameFolder.empty()) return true;
  if (loadFailed && FileExists(path)) {
    const OutsideFile old = ReadOutsideFile(path, kRecordsBackupMaxBytes);
    if (!old || !WriteFileAtomically(path + ".bak", *old)) {
      g.PlayMessage(BoxKind::Error, errorText);
      return false;
    }
  }
  if (!WriteFileAtomically(path, bytes)) {
    g.PlayMessage(BoxKind::Error, errorText);
    return false;
  }
  loadFailed = false;
  return true;
}

bool WriteBigStringerFile(Game& g) {
  RecordsState& r = g.tour.records;
  return WriteRecordsFile(g, BigStringerFilePath(g), EncodeBigStringerRecords(r.BigStringerRecords),
                          r.BigStringerLoadFailed, kBigStringerWriteError);
}

}  // namespace

std::string BigFishFilePath(Game& g) {
  return g.PlayerFile(kBigFishFile);
}

std::string BigStringerFilePath(Game& g) {
  return g.PlayerFile(kBigStringerFile);
}

std::string RecordDate(const Game& g) {
  return g.port.todayText().substr(0, 10);
}

void LoadRecords(Game& g) {
  RecordsState& r = g.tour.records;
  r.BigFishRecords = BigFishTable{};
  r.BigFishLoadFailed =
      !ReadRecordsFile(BigFishFilePath(g), kBigFishRecordSize, r.BigFishRecords, DecodeBigFishRecords);
  if (r.BigFishLoadFailed) {
    g.Message(BoxKind::Plain, "ERROR: Unable to read Big Fish file.");
    g.view.enable(Ctl::ViewRecords1, false);
  }
  r.BigStringerRecords = BigStringerTable{};
  r.BigStringerLoadFailed =
      !ReadRecordsFile(BigStringerFilePath(g), kBigStringerRecordSize, r.BigStringerRecords, DecodeBigStringerRecords);
  r.BigStringerChanged = false;
  SortBigStringerRecords(r.BigStringerRecords);
  if (r.BigStringerLoadFailed) {
    g.Message(BoxKind::Plain, "ERROR: Unable to read Big Stringer file.");
    g.view.enable(Ctl::ViewRecords1, false);
  }
  g.Changed();
}

bool CheckBigFishRecord(Game& g, std::uint8_t species, double weight) {
  if (weight < kRecordFishWeight) return false;
  BigFishTable& table = g.tour.records.BigFishRecords;
  const std::string text = RecordWeightText(weight);
  const auto value = WeightValue(text);
  const auto lightest = WeightValue(table.back().Weight);
  if (!value || !lightest || !(*value > *lightest)) return false;
  table.back() = BigFishRecord{FieldText(g.tour.AnglerName, 20), FieldText(RecordDate(g), 10), text,
                               FieldText(g.lake.LakeName, 65), LiveWellSpeciesName(species)};
  SortBigFishRecords(table);
  return true;
}

bool SaveBigFishRecords(Game& g) {
  RecordsState& r = g.tour.records;
  return WriteRecordsFile(g, BigFishFilePath(g), EncodeBigFishRecords(r.BigFishRecords), r.BigFishLoadFailed,
                          kBigFishWriteError);
}

bool SaveBigStringerRecords(Game& g) {
  g.tour.records.BigStringerChanged = true;
  return WriteBigStringerFile(g);
}

void UpdateBigStringerFile(Game& g) {
  const RecordsState& r = g.tour.records;
  // An unreadable file is not replaced by the partial table it left us.
  if (r.BigStringerLoadFailed && !r.BigStringerChanged) return;
  WriteBigStringerFile(g);
}

void ViewRecords1Click(Game& g) {
  g.DialogUp = true;
  g.IdleSeconds = 0;
  g.PlayModal(WindowId::Records);
  g.DialogUp = false;
}

RecordsRows RecordsGridRows(const Game& g) {
  RecordsRows rows;
  const RecordsState& r = g.tour.records;
  for (std::size_t i = 0; i < kRecordsKept; ++i) {
    const BigFishRecord& f = r.BigFishRecords[i];
    if (f.Weight != kEmptyRecordWeight) rows.bigFish[i] = {f.Angler, f.Species, f.Weight, f.Date, f.Lake};
    const BigStringerRecord& s = r.BigStringerRecords[i];
    if (s.Weight != kEmptyRecordWeight) rows.totWgt[i] = {s.Angler, s.Skill, s.Weight, s.Date, s.Lake};
  }
  return rows;
}

namespace {
// The records printout's columns at 300 dots per inch: angler, species or
// skill, weight, date and lake. A ten-character date ("12/31/2024") in a
// 12-point row of the widest common sans face ends before the lake's column.
constexpr std::array<int, 5> kRecordsColumnX{100, 730, 1150, 1400, 1750};
// The rules above and below the headings reach across the lake's column.
constexpr int kRecordsRuleDashes = 120;
}  // namespace

void RecordsPrintBtnClick(Game& g) {
  g.IdleSeconds = 0;
  auto canvas = g.port.beginPrint("All-Time Records");
  if (!canvas) return;
  g.port.setBusyCursor(true);
  const RecordsRows rows = RecordsGridRows(g);
  const std::string dashes(kRecordsRuleDashes, '-');
  constexpr int kX = 100;
  constexpr int kLine = 50;
  constexpr const char* kFont = "Arial";
  auto printRows = [&](const std::array<RecordRow, 10>& grid, const std::array<int, 5>& columns, int y) {
    for (const RecordRow& row : grid) {
      for (std::size_t c = 0; c < row.size(); ++c)
        if (!row[c].empty()) canvas->textOut(columns[c], y, row[c]);
      y += kLine;
    }
    return y - kLine;  // the last row's line
  };

  canvas->setFont(kFont, 16, true);
  canvas->textOut(kX, 200, "Lurewick Big Fish Records");
  canvas->setFont(kFont, 12, false);
  canvas->textOut(kX, 270, dashes);
  // Each heading starts where its column starts, over its entries.
  auto headings = [&](const std::array<const char*, 5>& names, int y) {
    for (std::size_t c = 0; c < names.size(); ++c) canvas->textOut(kRecordsColumnX[c], y, names[c]);
  };
  headings({"Angler", "Species", "Weight", "Date", "Lake"}, 320);
  canvas->textOut(kX, 370, dashes);
  int y = printRows(rows.bigFish, kRecordsColumnX, 420);

  y += 200;
  canvas->setFont(kFont, 16, true);
  canvas->textOut(kX, y, "Lurewick 3 Day Total Weight Records");
  canvas->setFont(kFont, 12, false);
  y += 70;
  canvas->textOut(kX, y, dashes);
  y += kLine;
  headings({"Angler", "Skill", "Weight", "Date", "Lake"}, y);
  y += kLine;
  canvas->textOut(kX, y, dashes);
  printRows(rows.totWgt, kRecordsColumnX, y + kLine);

  const bool printed = canvas->endDoc();
  g.port.setBusyCursor(false);
  if (!printed) g.Message(BoxKind::Error, "ERROR: Unable to print the records.");
}

}  // namespace lwk
