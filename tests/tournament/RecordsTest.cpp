/*
 * Tests the all-time records: the byte layout of the big fish and big stringer files, how short,
 * long and damaged files decode, how weight texts parse and sort, and, through the Records
 * fixture, loading, new entries from landed fish, shutdown, backups, printing and the records
 * window. Expected bytes are built by hand with Put at fixed offsets, so the encoder is checked
 * against the layout and not against itself. A fish record is 125 bytes and a stringer record 85.
 * Ten of each make files of 1250 and 850 bytes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/Files.h"
#include "support/GameFixture.h"
#include "tournament/Livewell.h"
#include "tournament/Records.h"
#include "tournament/RecordsFile.h"

namespace lwk {
namespace {

// One length-prefixed field written by hand at its offset.
void Put(std::string& rec, size_t offset, std::string_view bytes) {
  // The field's first byte is the text's length, then the text follows. Bytes after it keep
  // whatever the record held, '\0' for a new one.
  rec[offset] = static_cast<char>(bytes.size());
  rec.replace(offset + 1, bytes.size(), bytes);
}

std::string FishRecordBytes(std::string_view angler, std::string_view date, std::string_view weight,
                            std::string_view lake, std::string_view species) {
  // Field spans: angler 0–20, date 21–31, weight 32–37, lake 38–103, species 104–124. Each starts
  // with a length byte.
  std::string rec(125, '\0');
  Put(rec, 0, angler);
  Put(rec, 21, date);
  Put(rec, 32, weight);
  Put(rec, 38, lake);
  Put(rec, 104, species);
  return rec;
}

std::string StringerRecordBytes(std::string_view angler, std::string_view skill, std::string_view date,
                                std::string_view weight, std::string_view lake) {
  // Field spans: angler 0–20, skill 21–35, date 36–46, weight 47–53, lake 54–84. Each starts with
  // a length byte.
  std::string rec(85, '\0');
  Put(rec, 0, angler);
  Put(rec, 21, skill);
  Put(rec, 36, date);
  Put(rec, 47, weight);
  Put(rec, 54, lake);
  return rec;
}

std::string EmptyFishRecords(size_t n) {
  std::string out;
  // An unused row is written with weight "0.0" and every other field empty; the Weights checks
  // look for this form.
  for (size_t i = 0; i < n; ++i) out += FishRecordBytes("", "", "0.0", "", "");
  return out;
}

std::string EmptyStringerRecords(size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += StringerRecordBytes("", "", "", "0.0", "");
  return out;
}

std::vector<std::string> Weights(const BigFishTable& t) {
  std::vector<std::string> w;
  for (const auto& r : t) w.push_back(r.Weight);
  return w;
}

std::vector<std::string> Weights(const BigStringerTable& t) {
  std::vector<std::string> w;
  for (const auto& r : t) w.push_back(r.Weight);
  return w;
}

TEST(RecordsFile, BytesMatchTheRecordLayouts) {
  BigFishTable fish;
  // The UTF-8 names must come out as single bytes: ë as 0xEB, Å as 0xC5, ö as 0xF6, € as 0x80.
  // Decoding must then return the same table.
  fish[0] = {"Zoë Ångström", "5/14/2024", "11.07", "Lake Ouachita", "Smallmouth"};
  fish[1] = {"€uro Bob", "1/2/03", "4.25", "Pine", "Spotted"};
  const std::string fishBytes =
      FishRecordBytes("Zo\xEB \xC5ngstr\xF6m", "5/14/2024", "11.07", "Lake Ouachita", "Smallmouth") +
      FishRecordBytes("\x80uro Bob", "1/2/03", "4.25", "Pine", "Spotted") + EmptyFishRecords(8);
  EXPECT_EQ(EncodeBigFishRecords(fish), fishBytes);
  BigFishTable readFish;
  const DecodeResult rf = DecodeBigFishRecords(fishBytes, readFish);
  // A full file counts all ten records and is complete.
  EXPECT_EQ(rf.records, 10u);
  EXPECT_TRUE(rf.complete);
  EXPECT_EQ(readFish, fish);

  BigStringerTable totals;
  totals[0] = {"Ann", "Professional", "12/31/2024", "101.25", "Toledo Bend"};
  const std::string totalBytes =
      StringerRecordBytes("Ann", "Professional", "12/31/2024", "101.25", "Toledo Bend") + EmptyStringerRecords(9);
  // Ten stringer records of 85 bytes make 850.
  EXPECT_EQ(EncodeBigStringerRecords(totals).size(), 850u);
  EXPECT_EQ(EncodeBigStringerRecords(totals), totalBytes);
  BigStringerTable readTotals;
  EXPECT_TRUE(DecodeBigStringerRecords(totalBytes, readTotals).complete);
  EXPECT_EQ(readTotals, totals);
}

TEST(RecordsFile, LongAndForeignTextIsCutWholeCharacters) {
  BigFishTable fish;
  // 19 letters, then an "é" that still fits, then more; a character outside
  // the code page becomes "?".
  fish[0].Angler = "Abcdefghijklmnopqrsé tail";
  fish[0].Lake = "湖 Lake";
  // The weight field holds 5 characters, so "123.456" is cut to "123.4" with length byte 5.
  fish[0].Weight = "123.456";
  const std::string bytes = EncodeBigFishRecords(fish);
  EXPECT_EQ(bytes.substr(0, 21),
            "\x14"
            "Abcdefghijklmnopqrs\xE9");
  EXPECT_EQ(bytes.substr(38, 7), "\x06?\x20Lake");
  EXPECT_EQ(bytes.substr(32, 6),
            "\x05"
            "123.4");
  BigFishTable read;
  DecodeBigFishRecords(bytes, read);
  // Decoding turns the stored 0xE9 back into "é".
  EXPECT_EQ(read[0].Angler, "Abcdefghijklmnopqrsé");
  EXPECT_EQ(read[0].Lake, "? Lake");
}

TEST(RecordsFile, ShortLongAndDamagedFiles) {
  // Three records: those three, the rest stay empty.
  std::string three = FishRecordBytes("A", "", "5.00", "", "") + FishRecordBytes("B", "", "6.00", "", "") +
                      FishRecordBytes("C", "", "4.10", "", "");
  BigFishTable t;
  // A file of exactly three whole records is complete. The other seven rows stay as empty records
  // with weight "0.0".
  DecodeResult r = DecodeBigFishRecords(three, t);
  EXPECT_EQ(r.records, 3u);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(Weights(t),
            (std::vector<std::string>{"5.00", "6.00", "4.10", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));

  // A trailing partial record: the whole records before it are kept.
  t = {};
  // 40 bytes are less than a 125-byte record, so they are dropped and complete turns false.
  r = DecodeBigFishRecords(three + std::string(40, 'x'), t);
  EXPECT_EQ(r.records, 3u);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(t[2].Angler, "C");

  // Records after the tenth are ignored.
  t = {};
  // The eleventh, twelfth and trailing bytes are not read, so they do not make the file
  // incomplete.
  r = DecodeBigFishRecords(EmptyFishRecords(12) + "xyz", t);
  EXPECT_EQ(r.records, 10u);
  EXPECT_TRUE(r.complete);

  // A length byte above its field's maximum reads the field's maximum only.
  std::string rec = FishRecordBytes("", "", "4.00", "", "");
  rec.replace(1, 20, std::string(20, 'N'));
  rec[0] = static_cast<char>(255);
  rec[21] = static_cast<char>(200);  // Date field, 10 at most, then the weight's length byte
  BigStringerTable s;
  t = {};
  // Angler's length 255 reads only 20 bytes, and the date's 200 only 10. The weight is still found
  // at its own offset 32, so each field is read at its fixed place.
  DecodeBigFishRecords(rec, t);
  EXPECT_EQ(t[0].Angler, std::string(20, 'N'));
  EXPECT_EQ(t[0].Date.size(), 10u);
  EXPECT_EQ(t[0].Weight, "4.00");
  std::string srec = StringerRecordBytes("", "", "", "9.99", "");
  srec[54] = static_cast<char>(255);
  // A lake length of 255 reads 30 characters and still leaves the record complete.
  EXPECT_TRUE(DecodeBigStringerRecords(srec, s).complete);
  EXPECT_EQ(s[0].Lake.size(), 30u);
}

TEST(RecordsFile, WeightTexts) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"4.25", 4.25},
               {"0.0", 0.0},
               {"11.07", 11.07},
               {" 4.00 ", 4.0},
               {"7", 7.0},
               {"", std::nullopt},
               {"abc", std::nullopt},
               {"4,25", std::nullopt},
               {"4.2x", std::nullopt},
               {"nan", std::nullopt},
               {"inf", std::nullopt},
               {"1e3", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WeightValue(c.text), c.value);
  }
}

TEST(RecordsFile, SortsHeaviestFirstAndLeavesNonNumbersInPlace) {
  BigFishTable t;
  // "x" and "" hold places 3 and 8. The eight numbers fill the other places from heaviest down,
  // and the two "0.0" end at 7 and 9.
  const char* in[10] = {"4.10", "0.0", "9.50", "x", "5.25", "0.0", "12.01", "4.75", "", "6.00"};
  for (size_t i = 0; i < 10; ++i) t[i].Weight = in[i];
  SortBigFishRecords(t);
  EXPECT_EQ(Weights(t),
            (std::vector<std::string>{"12.01", "9.50", "6.00", "x", "5.25", "4.75", "4.10", "0.0", "", "0.0"}));
  BigStringerTable s;
  const char* totals[10] = {"30.00", "45.50", "0.0", "bad", "52.10", "0.0", "0.0", "0.0", "0.0", "0.0"};
  for (size_t i = 0; i < 10; ++i) s[i].Weight = totals[i];
  SortBigStringerRecords(s);
  EXPECT_EQ(Weights(s),
            (std::vector<std::string>{"52.10", "45.50", "30.00", "bad", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
}

// A game whose folder holds the records files a test writes first.
struct Records : ::testing::Test {
  GameFixture f{false};
  // Creates or overwrites the named file in the fixture's folder with exactly these bytes.
  void write(const char* name, const std::string& bytes) {
    QFile file(QString::fromStdString(f.path(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // "<missing>" marks a file that could not be read, so comparisons still fail clearly.
  std::string read(const std::string& name) { return ReadWholeFile(f.path(name)).value_or("<missing>"); }
  // The records part of start-up.
  void start() {
    g().GameFolder = f.folder();
    g().ResetGameState();
    LoadRecords(g());
    // The angler, date and lake are set after loading. These are the fields a new entry copies.
    g().tour.AnglerName = "Pat Caster";
    f.port.today = "6/1/2024";
    g().lake.LakeName = "Cedar Hollow";
  }
  Game& g() { return *f.game; }
};

TEST_F(Records, NoFilesGiveEmptyTablesAndTheFirstBigBassMakesTheFile) {
  start();
  EXPECT_TRUE(f.port.boxes.empty());
  // Having no files is not an error: the records button stays enabled.
  EXPECT_TRUE(g().view.isEnabled(Ctl::ViewRecords1));
  for (const RecordRow& row : RecordsGridRows(g()).bigFish) EXPECT_EQ(row, RecordRow{});

  LandFish(g(), 0, 3.99);
  // In this case a 3.99 lb fish enters nothing and writes no file, while 4.00 lb below does.
  EXPECT_FALSE(FileExists(f.path("BigFish.btp")));
  EXPECT_EQ(g().tour.records.BigFishRecords[0].Weight, "0.0");

  g().setTimer(TimerId::Main, true);
  LandFish(g(), 1, 4.0);
  EXPECT_EQ(f.port.texts().back(),
            "This fish is one of the TOP TEN fish\rever caught!\r\rAdding it to the all-time records!");
  EXPECT_TRUE(f.port.neverInterruptedWithTimer());
  const std::string bytes = read("BigFish.btp");
  EXPECT_EQ(bytes.size(), 1250u);
  // The whole ten-record file is written. Code 1 is stored as "Smallmouth" and the weight as
  // "4.00".
  EXPECT_EQ(bytes.substr(0, 125), FishRecordBytes("Pat Caster", "6/1/2024", "4.00", "Cedar Hollow", "Smallmouth"));
  EXPECT_EQ(RecordsGridRows(g()).bigFish[0],
            (RecordRow{"Pat Caster", "Smallmouth", "4.00", "6/1/2024", "Cedar Hollow"}));
  EXPECT_EQ(RecordsGridRows(g()).bigFish[1], RecordRow{});
}

TEST_F(Records, AStoredBigFishFileIsShownAsStoredUntilTheNextEntry) {
  write("BigFish.btp", FishRecordBytes("A", "d", "5.00", "L", "Largemouth") +
                           FishRecordBytes("B", "d", "7.25", "L", "Spotted") +
                           FishRecordBytes("C", "d", "0.00", "L", "Largemouth"));
  write("BigStr.btp", StringerRecordBytes("X", "Novice", "d", "20.00", "L") +
                          StringerRecordBytes("Y", "Professional", "d", "31.50", "L"));
  start();
  EXPECT_TRUE(f.port.boxes.empty());
  const RecordsRows rows = RecordsGridRows(g());
  EXPECT_EQ(rows.bigFish[0][0], "A");
  EXPECT_EQ(rows.bigFish[1][0], "B");
  // Stored weights are shown as text. The empty-record test compares strings, so "0.00" is not
  // treated as "0.0".
  EXPECT_EQ(rows.bigFish[2][2], "0.00");  // "0.00" is not the empty record's "0.0"
  EXPECT_EQ(rows.bigFish[3], RecordRow{});
  // The total weights are shown in file order for fish, but Y's 31.50 is listed before X's 20.00.
  EXPECT_EQ(rows.totWgt[0], (RecordRow{"Y", "Professional", "31.50", "d", "L"}));
  EXPECT_EQ(rows.totWgt[1][0], "X");

  LandFish(g(), 0, 6.5);
  // After a new entry the table is sorted heaviest first, and the stored "0.00" row ends last.
  EXPECT_EQ(Weights(g().tour.records.BigFishRecords),
            (std::vector<std::string>{"7.25", "6.50", "5.00", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.00"}));
}

TEST_F(Records, AFullTableTakesOnlyAHeavierFish) {
  std::string bytes;
  for (int i = 0; i < 10; ++i) bytes += FishRecordBytes("A", "d", i == 9 ? "5.10" : "8.00", "L", "Largemouth");
  write("BigFish.btp", bytes);
  start();
  // Ten stored records with the tenth at 5.10: only a fish heavier than 5.10 replaces it.
  EXPECT_FALSE(CheckBigFishRecord(g(), 0, 5.10));
  EXPECT_FALSE(CheckBigFishRecord(g(), 0, 5.099));  // 5.10 as the record writes it
  // A fish of 5.11 lb replaces the tenth row, and code 2 is stored as "Spotted".
  EXPECT_TRUE(CheckBigFishRecord(g(), 2, 5.11));
  EXPECT_EQ(g().tour.records.BigFishRecords[9].Weight, "5.11");
  EXPECT_EQ(g().tour.records.BigFishRecords[9].Species, "Spotted");
  // A tenth record that is not a number is never displaced.
  g().tour.records.BigFishRecords[9].Weight = "heavy";
  EXPECT_FALSE(CheckBigFishRecord(g(), 0, 9.0));
  EXPECT_EQ(g().tour.records.BigFishRecords[9].Weight, "heavy");
}

TEST_F(Records, ADamagedFileKeepsItsWholeRecordsAndIsNotOverwritten) {
  // One whole record followed by bytes too short for another makes each file damaged.
  const std::string fish = FishRecordBytes("A", "d", "5.00", "L", "Largemouth") + std::string(60, '\1');
  const std::string totals = StringerRecordBytes("X", "Novice", "d", "20.00", "L") + std::string(10, '\1');
  write("BigFish.btp", fish);
  write("BigStr.btp", totals);
  start();
  EXPECT_EQ(f.port.texts(), (std::vector<std::string>{"ERROR: Unable to read Big Fish file.",
                                                      "ERROR: Unable to read Big Stringer file."}));
  // Both read failures show Plain boxes in fish-then-stringer order and disable the records
  // button. Each file's whole record is still loaded.
  EXPECT_EQ(f.port.boxes[0].kind, BoxKind::Plain);
  EXPECT_FALSE(g().view.isEnabled(Ctl::ViewRecords1));
  EXPECT_EQ(g().tour.records.BigFishRecords[0].Angler, "A");
  EXPECT_EQ(g().tour.records.BigStringerRecords[0].Angler, "X");

  // Shutdown leaves the unreadable stringer file as it was.
  g().FormClose();
  // The stringer file is unchanged and gets no backup, because nothing new was entered.
  EXPECT_EQ(read("BigStr.btp"), totals);
  EXPECT_FALSE(FileExists(f.path("BigStr.btp.bak")));

  // A new big fish must be written: the damaged file is kept beside it first.
  LandFish(g(), 0, 4.5);
  // The damaged bytes are kept as BigFish.btp.bak. A full 1250-byte file is then written with A's
  // 5.00 still first.
  EXPECT_EQ(read("BigFish.btp.bak"), fish);
  const std::string now = read("BigFish.btp");
  EXPECT_EQ(now.size(), 1250u);
  EXPECT_EQ(now.substr(0, 125), FishRecordBytes("A", "d", "5.00", "L", "Largemouth"));

  // So is the stringer file when a new total comes in.
  g().tour.records.BigStringerRecords[1].Weight = "25.00";
  EXPECT_TRUE(SaveBigStringerRecords(g()));
  EXPECT_EQ(read("BigStr.btp.bak"), totals);
  EXPECT_EQ(read("BigStr.btp").size(), 850u);
}

TEST_F(Records, TheStringerFileIsRewrittenAtShutdownAndFailedWritesSaySo) {
  start();
  g().FormClose();
  // A clean start with no file still writes ten empty stringer records at shutdown.
  EXPECT_EQ(read("BigStr.btp"), EmptyStringerRecords(10));

  // A folder that cannot be written: the messages, the entry stays in memory.
  g().GameFolder = f.path("no-such-folder/");
  g().setTimer(TimerId::Main, true);
  f.port.boxes.clear();
  LandFish(g(), 0, 8.0);
  EXPECT_EQ(f.port.texts().back(), "Error writing Big Fish file.");
  // The failed write shows its message but keeps the entry in memory.
  EXPECT_EQ(g().tour.records.BigFishRecords[0].Weight, "8.00");
  // The stringer save reports failure both by its result and by its own message.
  EXPECT_FALSE(SaveBigStringerRecords(g()));
  EXPECT_EQ(f.port.texts().back(), "ERROR: Unable to update Big Stringer file.");
  EXPECT_TRUE(f.port.neverInterruptedWithTimer());
}

TEST_F(Records, ThePrintoutListsBothTables) {
  write("BigFish.btp", FishRecordBytes("A", "d", "5.00", "L", "Largemouth"));
  write("BigStr.btp", StringerRecordBytes("X", "Novice", "e", "20.00", "M"));
  start();
  RecordsPrintBtnClick(g());
  // One print job is ended and the busy cursor count is back at zero.
  ASSERT_EQ(f.port.printJobs.size(), 1u);
  const auto& job = f.port.printJobs[0];
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(f.port.busyCursor, 0);
  const std::string dashes(120, '-');
  std::vector<TestPort::PrintedText> want = {{100, 200, "Lurewick Big Fish Records"},
                                             {100, 270, dashes},
                                             // Each heading over its column.
                                             {100, 320, "Angler"},
                                             {730, 320, "Species"},
                                             {1150, 320, "Weight"},
                                             {1400, 320, "Date"},
                                             {1750, 320, "Lake"},
                                             {100, 370, dashes},
                                             {100, 420, "A"},
                                             {730, 420, "Largemouth"},
                                             {1150, 420, "5.00"},
                                             {1400, 420, "d"},
                                             {1750, 420, "L"},
                                             {100, 1070, "Lurewick 3 Day Total Weight Records"},
                                             {100, 1140, dashes},
                                             {100, 1190, "Angler"},
                                             {730, 1190, "Skill"},
                                             {1150, 1190, "Weight"},
                                             {1400, 1190, "Date"},
                                             {1750, 1190, "Lake"},
                                             {100, 1240, dashes},
                                             {100, 1290, "X"},
                                             {730, 1290, "Novice"},
                                             {1150, 1290, "20.00"},
                                             {1400, 1290, "e"},
                                             {1750, 1290, "M"}};
  // Checks count, order and each position, naming the failing index.
  ASSERT_EQ(job.texts.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(job.texts[i].x, want[i].x) << i;
    EXPECT_EQ(job.texts[i].y, want[i].y) << i;
    EXPECT_EQ(job.texts[i].text, want[i].text) << i;
  }
}

TEST_F(Records, TheRecordsWindowOpensWithTheMainTimerStopped) {
  start();
  g().setTimer(TimerId::Main, true);
  // The Records window is shown modally exactly once. The main timer is stopped for it and runs
  // again after, and DialogUp is cleared.
  ViewRecords1Click(g());
  EXPECT_EQ(f.port.modalShown, (std::vector<WindowId>{WindowId::Records}));
  EXPECT_TRUE(f.port.neverInterruptedWithTimer());
  EXPECT_TRUE(f.port.timerRunning(TimerId::Main));
  EXPECT_FALSE(g().DialogUp);
}

}  // namespace
}  // namespace lwk
