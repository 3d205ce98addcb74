/*
 * Tests the livewell and records windows, the records printout made through Qt's printer, and how
 * the game application builds its hidden windows. The fixture resets a game and loads the windows'
 * pictures from the built game folder, as start-up does, before any window exists. The window
 * tests then switch the game folder to the test's own and drive the windows both through their
 * widgets and through the game state the port reports. The last two tests start a whole GameApp on
 * copied game data. They check that each hidden window is built only when first asked for and then
 * kept, and that the main window's livewell button and records item open those same windows as
 * modal dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "shell/qt/GameApp.h"
#include "shell/qt/QtPort.h"
#include "shell/qt/TForm1.h"
#include "support/GameFixture.h"
#include "support/MainWindowFixture.h"
#include "support/PrintedPage.h"
#include "support/TextFits.h"
#include "tournament/Livewell.h"
#include "tournament/Records.h"
#include "tournament/qt/TDQ.h"
#include "tournament/qt/TLiveWell.h"
#include "tournament/qt/TRecords.h"
#include "tournament/qt/TournamentControls.h"

namespace lwk {
namespace {

// The livewell and records windows over a game whose pictures come from the
// built game and whose records live in the test's own folder.
struct TournamentWindows : ::testing::Test {
  GameFixture f{false};
  void SetUp() override {
    // The pictures must be loaded after the reset and before any window is built, since the
    // windows take them from the game.
    g().GameFolder = std::string(LWK_GAME_DIR) + "/";
    g().ResetGameState();
    LoadTournamentWindowPictures(g());  // as start-up does
  }
  Game& g() { return *f.game; }
};

TEST_F(TournamentWindows, TheLivewellShowsItsFishAndSwitchesTheAerator) {
  TLiveWell w(g(), nullptr);
  EXPECT_TRUE(f.port.boxes.empty());  // every picture loaded
  // The port's view-changed hook makes every game change, such as a landed fish, reach the
  // window's panels.
  f.port.onViewChanged = [&w] { w.syncFromGame(); };
  EXPECT_EQ(w.windowTitle(), "Livewell Control Center");
  EXPECT_EQ(w.size(), QSize(375, 191));
  EXPECT_EQ(w.totalWeightPanel()->text(), "0");
  // From here on the game folder is the test's own, away from the built game's data.
  g().GameFolder = f.folder();
  // Five fish are landed out of order; the panels list them heaviest first, and the total is 6.25
  // + 3.10 + 2.40 + 1.75 + 4.60 = 18.10.
  for (auto [species, weight] : {std::pair<int, double>{0, 6.25}, {1, 3.10}, {2, 2.40}, {0, 1.75}, {1, 4.60}})
    LandFish(g(), static_cast<std::uint8_t>(species), weight);
  // Whatever boxes landing the fish raised are cleared, so the dead-battery message below is the
  // only text.
  f.port.boxes.clear();

  // The livewell timer runs at 250 ms only while the window is shown and the main timer runs;
  // hiding the window stops it.
  g().setTimer(TimerId::Main, true);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(f.port.timerRunning(TimerId::LiveWell));
  EXPECT_EQ(f.port.timerInterval(TimerId::LiveWell), 250);
  const char* weights[5] = {"6.25", "4.60", "3.10", "2.40", "1.75"};
  const char* species[5] = {"Largemouth", "Smallmouth", "Smallmouth", "Spotted", "Largemouth"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.fishPanel(i)->text(), weights[i]);
    EXPECT_EQ(w.speciesPanel(i)->text(), species[i]);
  }
  EXPECT_EQ(w.totalWeightPanel()->text(), "18.10");

  w.aeratorBtn()->click();
  EXPECT_TRUE(g().tour.AeratorOn);
  EXPECT_FALSE(w.aeratorBtn()->icon().isNull());
  const QImage still = w.image1()->pixmap().toImage();
  // Six livewell ticks with the aerator on change the first picture, so the running aerator is
  // animated.
  f.port.tick(TimerId::LiveWell, 6);
  QApplication::processEvents();
  EXPECT_NE(w.image1()->pixmap().toImage(), still);
  w.grab().save(ScreenshotPath("livewell.png"));

  // Dead battery: the aerator stops and cannot start again.
  w.aeratorBtn()->click();
  // The aerator was switched off just before, so this click tries to start it on a dead battery
  // and only gets the message.
  g().boat.MainBatteryCharge = 0;
  w.aeratorBtn()->click();
  EXPECT_EQ(f.port.texts(),
            (std::vector<std::string>{"Your Main Battery is dead.\rThe Livewell Aerator will not function."}));
  EXPECT_FALSE(g().tour.AeratorOn);
  EXPECT_TRUE(f.port.neverInterruptedWithTimer());

  w.hide();
  EXPECT_FALSE(f.port.timerRunning(TimerId::LiveWell));
}

// The record fields are stored in a different order from the grid's columns: species is the fish
// record's last field but the grid's second column, and the stringer's total is its fourth field
// but shows in the third column.
TEST_F(TournamentWindows, TheRecordsWindowListsBothTables) {
  g().GameFolder = f.folder();
  RecordsState& r = g().tour.records;
  r.BigFishRecords[0] = {"Pat Caster", "6/1/2024", "9.84", "Cedar Hollow", "Largemouth"};
  r.BigFishRecords[1] = {"Zoë Marsh", "5/12/2024", "7.31", "Pine Flats", "Smallmouth"};
  r.BigFishRecords[2] = {"Lee Drum", "4/2/2024", "5.02", "Cedar Hollow", "Spotted"};
  // A record with a name and a 0.00 weight still shows, while the rows never filled show empty
  // cells.
  r.BigFishRecords[3] = {"Old Entry", "", "0.00", "", ""};
  r.BigStringerRecords[0] = {"Pat Caster", "Professional", "6/3/2024", "38.15", "Cedar Hollow"};
  r.BigStringerRecords[1] = {"Sam Reed", "Novice", "5/20/2024", "22.60", "Pine Flats"};

  TRecords w(g(), nullptr);
  EXPECT_EQ(w.windowTitle(), "Lurewick Professional All-Time Records");
  EXPECT_EQ(w.size(), QSize(427, 378));
  // These widths are set when the window is built, before showing it lets the columns grow for the
  // font.
  const int fishWidths[5] = {110, 76, 50, 49, 106};
  const int totWidths[5] = {112, 65, 64, 50, 101};
  const QStringList fishHead = {"Angler", "Species", "Weight", "Date", "Lake"};
  const QStringList totHead = {"Angler", "Skill", "Total Weight", "Date", "Lake"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(w.bigFish()->columnWidth(c), fishWidths[c]);
    EXPECT_EQ(w.totWgt()->columnWidth(c), totWidths[c]);
    EXPECT_EQ(w.bigFish()->horizontalHeaderItem(c)->text(), fishHead[c]);
    EXPECT_EQ(w.totWgt()->horizontalHeaderItem(c)->text(), totHead[c]);
  }
  EXPECT_EQ(w.bigFish()->rowCount(), 10);
  EXPECT_EQ(w.bigFish()->rowHeight(0), 18);

  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.bigFish()->item(1, 0)->text(), "Zoë Marsh");
  EXPECT_EQ(w.bigFish()->item(2, 1)->text(), "Spotted");
  EXPECT_EQ(w.bigFish()->item(3, 2)->text(), "0.00");
  EXPECT_EQ(w.bigFish()->item(4, 0)->text(), "");
  EXPECT_EQ(w.totWgt()->item(0, 2)->text(), "38.15");
  EXPECT_EQ(w.totWgt()->item(2, 0)->text(), "");
  // Dates and names are never cut off: the columns grow for this font.
  EXPECT_EQ(CutOffTexts(&w), QStringList());
  w.grab().save(ScreenshotPath("records.png"));

  w.printBtn()->click();
  ASSERT_EQ(f.port.printJobs.size(), 1u);
  EXPECT_TRUE(f.port.printJobs[0].ended);
  w.okBtn()->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// The printout through Qt's own printer, kept as a PDF and looked at as a PNG.
TEST(RecordsPrintout, TheDatesStandClearOfTheLakesAndTheHeadingsOverTheirColumns) {
  PdfPrintPort port;
  Game g(port);
  port.game = &g;
  port.path = ScreenshotPath("records-print.pdf");
  // Any PDF left from an earlier run is removed, so the checks below read only this run's file.
  QFile::remove(port.path);
  RecordsState& r = g.tour.records;
  // The widest dates a record holds (ten characters) beside the lake's name.
  r.BigFishRecords[0] = {"Maximilian Worthings", "12/31/2024", "11.07", "Cedar Fork Reservoir", "Smallmouth"};
  r.BigFishRecords[1] = {"Zoë Marsh", "5/12/2024", "7.31", "Pine Flats", "Largemouth"};
  r.BigFishRecords[2] = {"Lee Drum", "4/2/2024", "5.02", "Cedar Hollow", "Spotted"};
  r.BigStringerRecords[0] = {"Maximilian Worthings", "Intermediate", "12/28/2024", "108.88", "Cedar Fork Reservoir"};
  r.BigStringerRecords[1] = {"Sam Reed", "Professional", "5/20/2024", "22.60", "Pine Flats"};
  RecordsPrintBtnClick(g);
  EXPECT_TRUE(port.boxes.size() > 30u);
  EXPECT_TRUE(port.texts().empty());
  EXPECT_EQ(port.titles, std::vector<std::string>{"All-Time Records"});
  EXPECT_EQ(CrowdedTexts(port.boxes, 20), QStringList());
  EXPECT_EQ(TextsOffThePage(port.boxes, port.pageWidth), QStringList());
  // Each heading starts where its column's entries start.
  auto xOf = [&](const std::string& text, int nth = 0) {
    for (const PrintedBox& b : port.boxes)
      if (b.text == text && nth-- == 0) return b.x;
    return -1;
  };
  const std::pair<const char*, const char*> columns[] = {
      {"Species", "Smallmouth"}, {"Weight", "11.07"}, {"Date", "12/31/2024"}, {"Lake", "Pine Flats"}};
  for (const auto& [heading, entry] : columns) EXPECT_EQ(xOf(heading), xOf(entry)) << heading;
  EXPECT_EQ(xOf("Skill"), xOf("Intermediate"));
  EXPECT_EQ(xOf("Weight", 1), xOf("108.88"));
  EXPECT_EQ(xOf("Date", 1), xOf("12/28/2024"));
  QFile pdf(port.path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // The file written by the printer starts with the PDF signature.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  RenderPage(port.path, ScreenshotPath("records-print.png"));
}

// Start-up loads the windows' pictures but builds none of the hidden windows;
// each is built, hidden and under its own name, the first time it is asked
// for, and then kept.
TEST(GameAppWindows, HiddenWindowsAreBuiltOnFirstUseWithTheirPicturesLoadedAtStartUp) {
  QTemporaryDir dir;
  CopyGameData(dir.path().toStdString());
  GameApp app;
  ASSERT_TRUE(app.start(dir.path()));
  const std::pair<WindowId, const char*> windows[] = {
      {WindowId::LakeMap, "TLakeMap"}, {WindowId::LiveWell, "TLiveWell"},
      {WindowId::RodBox, "TRodBox"},   {WindowId::TBdrawer, "TTBdrawer"},
      {WindowId::WeighMe, "TWeighMe"}, {WindowId::ShowStan, "TShowStan"},
      {WindowId::Records, "TRecords"}, {WindowId::DQ, "TDQ"},
      {WindowId::TopNote, "TTopNote"}, {WindowId::PickWPT, "TPickWPT"}};
  // None of the ten hidden windows exist yet, although their pictures are already loaded, with
  // twelve fish frames.
  for (const auto& [id, name] : windows) EXPECT_EQ(app.port().builtWindow(id), nullptr) << name;
  const Pictures& pictures = app.game().pictures;
  for (const char* picture : {"LWnormal", "LWrun", "LWindOn", "LWindOff", "DQ"})
    EXPECT_FALSE(pictures.single(picture).isNull()) << picture;
  EXPECT_EQ(pictures.fishPictures.frames.size(), 12u);

  for (const auto& [id, name] : windows) {
    // Asking for a window builds it on the first call; the second call must return the same
    // widget.
    QWidget* w = app.port().window(id);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->objectName(), name);
    EXPECT_FALSE(w->isVisible()) << name;
    EXPECT_EQ(w->parentWidget(), app.mainWindow()) << name;
    EXPECT_EQ(app.port().window(id), w) << name;
  }
  auto* dq = qobject_cast<TDQ*>(app.port().window(WindowId::DQ));
  ASSERT_NE(dq, nullptr);
  EXPECT_FALSE(dq->image()->pixmap().isNull());
}

TEST(GameAppWindows, TheLivewellButtonAndTheRecordsItemOpenTheRealWindows) {
  QTemporaryDir dir;
  CopyGameData(dir.path().toStdString());
  GameApp app;
  ASSERT_TRUE(app.start(dir.path()));
  auto* livewell = qobject_cast<TLiveWell*>(app.port().window(WindowId::LiveWell));
  auto* records = qobject_cast<TRecords*>(app.port().window(WindowId::Records));
  ASSERT_TRUE(livewell && records);
  Game& g = app.game();
  // With the clock running, the visit to the livewell costs sixty seconds of the day.
  g.tour.ClockRunning = true;
  const int before = g.tour.DayTimeLeft;

  bool shown = false;
  // The single shot fires inside the event loop of the window the click opens, so it sees the
  // window up and answers it before the click handler returns.
  QTimer::singleShot(0, livewell, [&] {
    shown = livewell->isVisible();
    livewell->aeratorBtn()->click();
    livewell->accept();
  });
  app.mainWindow()->clickHandlers[Ctl::LWButt]();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(g.tour.AeratorOn);
  // Closing the livewell leaves its timer off, although the aerator stays on.
  EXPECT_FALSE(g.timerEnabled(TimerId::LiveWell));
  EXPECT_EQ(g.tour.DayTimeLeft, before - 60);

  shown = false;
  QTimer::singleShot(0, records, [&] {
    shown = records->isVisible();
    records->okBtn()->click();
  });
  app.mainWindow()->clickHandlers[Ctl::ViewRecords1]();
  EXPECT_TRUE(shown);
  // Once the records window is closed, the game no longer counts a dialog as up.
  EXPECT_FALSE(g.DialogUp);
}

}  // namespace
}  // namespace lwk
