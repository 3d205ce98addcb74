// The installer's window on the offscreen platform, with scripted dialogs,
// a setup folder made in a temporary folder and the real unzip library.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "ScriptedDialogs.h"
#include "ZipFixtures.h"
#include "setup/qt/SeeRead.h"
#include "setup/qt/SetupForm.h"
#include "support/OddFiles.h"

namespace lwk::setup::test {
namespace {

// The read-me the fake archive ships; the viewer tests compare the viewer's text with it byte for
// byte.
const QByteArray kReadme = "LUREWICK\nRead me first.\n";
// Stands in for the game as a shell script that exits 0; after an install or a reinstall the
// installed lwk must equal it exactly.
const QByteArray kProgram = "#!/bin/sh\nexit 0\n";

// Saves a picture of a window for the eye when LWK_SCREENSHOT_DIR is set.
void SaveShot(QWidget& window, const char* name) {
  // When the variable is unset or empty, no picture is taken, so ordinary runs write nothing
  // outside the temporary folders.
  const QString shots = qEnvironmentVariable("LWK_SCREENSHOT_DIR");
  if (!shots.isEmpty()) window.grab().save(QDir(shots).filePath(QString::fromLatin1(name)));
}

// Each test gets its own setup folder and its own home folder. HOME and XDG_DATA_HOME point into
// the home folder, so drive C: and the desktop menu entry both land inside it.
class SetupFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both temporary folders must exist before the environment is pointed at one of them.
    ASSERT_TRUE(setupDir.isValid() && home.isValid());
    // The previous values are kept so that TearDown can put them back for later tests in the same
    // process.
    oldHome = qgetenv("HOME");
    oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    // The setup folder is filled for every test; tests that damage it call Populate again to start
    // from a whole folder.
    Populate();
  }
  // setup.$$$, INSTALL.$$$ and the unzip library in the setup folder.
  void Populate() {
    // Whatever a case left in their place (a FIFO would hold the writes).
    for (const char* name : {"libunzdll.so", "setup.$$$", "INSTALL.$$$"}) QFile::remove(InSetup(name));
    // The control file holds four lines: title, archive name, default drive and default directory.
    // ShowsTheControlFile expects the last two and the title back in the window.
    ASSERT_TRUE(WriteAll(InSetup("setup.$$$"), "Lurewick Professional\nINSTALL.$$$\nC:\nLWK\n"));
    // Four members: lwk with mode 0100755 (regular file, 0755), whose mode must survive the
    // install, plus three data files. These four are the "4 files" in MissingLibraryIsNotASuccess.
    ASSERT_TRUE(MakeZip(
        InSetup("INSTALL.$$$"),
        {{"lwk", kProgram, 0100755}, {"readme.txt", kReadme}, {"THEME.WAV", Pattern(100000)}, {"POND.LAK", "lake"}}));
    // QFile::copy does not overwrite, which is one reason Populate removes the old files first.
    ASSERT_TRUE(QFile::copy(QStringLiteral(LWK_SETUP_BIN_DIR "/libunzdll.so"), InSetup("libunzdll.so")));
  }
  void TearDown() override {
    // The window is destroyed while HOME still points at the temporary home, before the
    // environment is restored.
    form.reset();
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);
  }

  QString InSetup(const QString& name) const { return QDir(setupDir.path()).filePath(name); }
  // Drive C: maps to this folder: "C:" with "Games\LWK" installs into Home("Games/LWK").
  QString Home(const QString& rest) const { return QDir(home.path()).filePath(rest); }

  // A fresh window that has read its control file.
  TForm1& Open() {
    // The old window is destroyed before the dialogs record is replaced, so each Open starts with
    // no boxes, beeps or answers left from an earlier window.
    form.reset();
    dialogs = ScriptedDialogs();
    form = std::make_unique<TForm1>(dialogs, setupDir.path());
    // False when FormCreate refuses to go on, for example when the control file is missing or too
    // short.
    created = form->FormCreate();
    return *form;
  }
  // Types a drive and directory and presses Start.
  void Install(const QString& drive, const QString& directory, std::deque<SetupAnswer> answers) {
    // The text is typed exactly as a player would type it; the window then tidies it, so "C" reads
    // "C:" afterwards and a trailing backslash is dropped.
    form->dDrive->setText(drive);
    form->dDir->setText(directory);
    // Boxes that ask a question take answers from the front of this queue in order. An empty queue
    // suits cases that must stop before any question.
    dialogs.answers = std::move(answers);
    form->StartBtnClick();
  }

  QTemporaryDir setupDir;
  QTemporaryDir home;
  QByteArray oldHome;
  QByteArray oldData;
  ScriptedDialogs dialogs;
  // Held by pointer so that Open can throw the window away and build a new one within a test.
  std::unique_ptr<TForm1> form;
  bool created = false;
};

TEST_F(SetupFormTest, ShowsTheControlFile) {
  Open();
  ASSERT_TRUE(created);
  EXPECT_EQ(form->Label5->text(), "Lurewick Professional");
  EXPECT_EQ(form->dDrive->text(), "C:");
  EXPECT_EQ(form->dDir->text(), "LWK");
  EXPECT_TRUE(form->FileNameLabel->text().isEmpty());
  EXPECT_EQ(form->Label1->text(), "Install To This Disk Drive");
  EXPECT_EQ(form->Label2->text(), "Install To This Directory");
  // The window keeps a fixed central area of 450 by 261.
  EXPECT_EQ(form->centralWidget()->size(), QSize(450, 261));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SetupFormTest, StartupFailuresEndTheProgram) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* message;
    // Failures of the control file beep once; a missing or unreadable archive shows its box
    // without a beep.
    int beeps;
  } cases[] = {
      {"no control file", [&] { QFile::remove(InSetup("setup.$$$")); },
       "ERROR: Unable to locate SETUP.$$$ file.\r\rSetup will now halt.", 1},
      {"short control file", [&] { WriteAll(InSetup("setup.$$$"), "Lurewick\nINSTALL.$$$\n"); },
       "ERROR: Unable to read SETUP.$$$ file.\r\rSetup will now halt.", 1},
      {"no archive", [&] { QFile::remove(InSetup("INSTALL.$$$")); }, "Unable to locate file INSTALL.$$$", 0},
      {"control file a FIFO",
       [&] { lwk::test::MakeOddFile(InSetup("setup.$$$").toStdString(), lwk::test::OddKind::Fifo); },
       "ERROR: Unable to read SETUP.$$$ file.\r\rSetup will now halt.", 1},
      {"archive a link to /dev/zero",
       [&] { lwk::test::MakeOddFile(InSetup("INSTALL.$$$").toStdString(), lwk::test::OddKind::LinkToZero); },
       "Unable to locate file INSTALL.$$$", 0},
  };
  // Every case first restores a whole setup folder, since the previous case damaged one of its
  // files.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Populate();
    c.damage();
    // Built before Open so that, if reading the FIFO control file blocks, the block is released
    // and fired() reports that the file was waited on.
    const lwk::test::FifoUnblocker unblocker({InSetup("setup.$$$").toStdString()});
    Open();
    EXPECT_FALSE(unblocker.fired()) << "the control file was waited on";
    EXPECT_FALSE(created);
    // Each startup failure shows exactly one error box and nothing more.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, c.message);
    EXPECT_EQ(dialogs.boxes[0].kind, SetupBox::Error);
    EXPECT_EQ(dialogs.beeps, c.beeps);
  }
}

TEST_F(SetupFormTest, InstallsIntoANewTwoLevelFolder) {
  Open();
  // Yes answers the confirmation. Cancel answers the completion box's read-me offer, so no viewer
  // opens and modalTitles stays empty.
  Install("C", "Games\\LWK\\", {SetupAnswer::Yes, SetupAnswer::Cancel});

  EXPECT_EQ(form->dDrive->text(), "C:");
  EXPECT_EQ(form->dDir->text(), "Games\\LWK");
  ASSERT_EQ(dialogs.boxes.size(), 2u) << dialogs.Texts().join("\n").toStdString();
  EXPECT_EQ(dialogs.boxes[0].kind, SetupBox::Confirm);
  EXPECT_EQ(dialogs.boxes[0].buttons, SetupButtons::YesNo);
  EXPECT_EQ(dialogs.boxes[0].text, ConfirmationText("Lurewick Professional", "C:", "Games\\LWK"));
  EXPECT_EQ(dialogs.boxes[1].buttons, SetupButtons::OkCancel);
  EXPECT_TRUE(dialogs.boxes[1].text.startsWith(
      "Installation completed successfully.\r\rA README file has been included as part of this\rinstallation."));

  // The backslash path "Games\LWK" becomes the slash path Games/LWK under the home folder, with
  // both levels made new.
  const QString folder = Home("Games/LWK");
  EXPECT_EQ(ReadAll(folder + "/lwk"), kProgram);
  // The 0100755 mode stored in the zip comes out as 0755 on the installed file.
  EXPECT_EQ(Permissions(folder + "/lwk"), 0755);
  EXPECT_EQ(ReadAll(folder + "/THEME.WAV"), Pattern(100000));
  EXPECT_TRUE(QFileInfo::exists(folder + "/POND.LAK"));
  EXPECT_EQ(form->FileNameLabel->text(), "DONE");
  SaveShot(*form, "setup-done.png");
  EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
  EXPECT_TRUE(form->InstallDone());
  EXPECT_TRUE(dialogs.modalTitles.isEmpty());
  // The desktop menu entry points at the installed game.
  const QString entry = QString::fromUtf8(ReadAll(Home(".local/share/applications/lurewick.desktop")));
  // The Exec line quotes the full path, so a home path with spaces would still start the game.
  EXPECT_TRUE(entry.contains("Exec=\"" + folder + "/lwk\"")) << entry.toStdString();
}

// While files are unpacked the window keeps taking events, but neither a
// second Start nor closing the window interrupts the install.
TEST_F(SetupFormTest, StartAndExitWaitWhileUnpacking) {
  Open();
  form->show();
  int tries = 0;
  // This hook runs each time the window pumps events during the install. tries makes the checks
  // run once only, on the first pump that happens while the unzipper is busy.
  dialogs.onProcessEvents = [&] {
    if (!form->Unzipper1.Busy() || tries > 0) return;
    ++tries;
    EXPECT_FALSE(form->StartBtn->isEnabled());
    form->StartBtn->click();
    // close() returns false: the window refuses to close while files are being unpacked.
    EXPECT_FALSE(form->close());
  };
  Install("C:", "LWK", {SetupAnswer::Yes, SetupAnswer::Cancel});
  // Exactly one pump happened while busy and was tested; zero would mean the hook never saw
  // unpacking in progress.
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(dialogs.boxes.size(), 2u) << dialogs.Texts().join('\n').toStdString();
  EXPECT_TRUE(form->InstallDone());
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->StartBtn->isEnabled());
}

TEST_F(SetupFormTest, ReadmeViewerShowsAndPrintsToPdfWithoutPrinter) {
  Open();
  // OK on the completion box accepts the read-me offer and opens the viewer as a modal window
  // titled README.TXT.
  Install("C:", "LWK", {SetupAnswer::Yes, SetupAnswer::Ok});
  EXPECT_EQ(dialogs.modalTitles, QStringList{"README.TXT"});
  EXPECT_EQ(form->SeeRead->Memo1->toPlainText(), QString::fromUtf8(kReadme));
  SaveShot(*form->SeeRead, "setup-readme.png");

  const QString pdf = Home("readme.pdf");
  // The path the scripted file dialog returns when the viewer asks where to save.
  dialogs.pdfPath = pdf;
  // With no printer, the viewer asks whether to print to a file instead. No leaves no file behind;
  // the following Yes writes the PDF to pdfPath.
  dialogs.answers = {SetupAnswer::No};
  form->SeeRead->BitBtn2Click();
  EXPECT_FALSE(QFileInfo::exists(pdf));
  dialogs.answers = {SetupAnswer::Yes};
  form->SeeRead->BitBtn2Click();
  // "%PDF" is the header every PDF file starts with.
  EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
  if (!qEnvironmentVariableIsEmpty("LWK_SCREENSHOT_DIR"))
    QFile::copy(pdf, qEnvironmentVariable("LWK_SCREENSHOT_DIR") + "/readme.pdf");
  EXPECT_TRUE(dialogs.boxes.back().text.startsWith("No printer is installed."));
}

TEST_F(SetupFormTest, AReadmeThatIsNoFileShowsNothing) {
  Open();
  const QString odd = Home("readme.txt");
  // Every kind in kOddKinds is made at the same path. LoadFile must refuse each one, leave the
  // memo empty and never wait on a FIFO.
  for (lwk::test::OddKind kind : lwk::test::kOddKinds) {
    SCOPED_TRACE(lwk::test::OddKindName(kind));
    ASSERT_TRUE(lwk::test::MakeOddFile(odd.toStdString(), kind));
    const lwk::test::FifoUnblocker unblocker({odd.toStdString()});
    EXPECT_FALSE(form->SeeRead->LoadFile(odd));
    EXPECT_TRUE(form->SeeRead->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(unblocker.fired());
  }
}

TEST_F(SetupFormTest, RefusesAnEmptyDrive) {
  Open();
  Install("", "LWK", {});
  // An empty drive still gets its colon before it is refused: one box, one beep and no folder
  // made.
  EXPECT_EQ(form->dDrive->text(), ":");
  EXPECT_EQ(dialogs.Texts(), QStringList{"The drive letter is incomplete."});
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_FALSE(QFileInfo::exists(Home("LWK")));
}

TEST_F(SetupFormTest, DecliningChangesNothing) {
  Open();
  // No to the confirmation stops before any folder or file is made, and nothing else is asked.
  Install("C:", "LWK", {SetupAnswer::No});
  EXPECT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(Home("LWK")));
  EXPECT_FALSE(form->InstallDone());
}

TEST_F(SetupFormTest, ReportsAFolderThatCannotBeMade) {
  // A plain file named Games stops the folder Games/LWK from being made. The first error names the
  // path that failed; a general error follows it.
  ASSERT_TRUE(WriteAll(Home("Games"), "a file, not a folder"));
  Open();
  Install("C:", "Games\\LWK", {SetupAnswer::Yes});
  EXPECT_EQ(dialogs.Texts(),
            (QStringList{ConfirmationText("Lurewick Professional", "C:", "Games\\LWK"),
                         "DIRECTORY CREATION ERROR: " + Home("Games"), "ERROR: cannot create specified directory."}));
  EXPECT_FALSE(form->InstallDone());
}

TEST_F(SetupFormTest, ReinstallReplacesGameFilesAndKeepsThePlayersFiles) {
  Open();
  Install("C:", "LWK", {SetupAnswer::Yes, SetupAnswer::Cancel});
  ASSERT_TRUE(form->InstallDone());
  const QString folder = Home("LWK");
  // These three files use the kinds the release package must never ship (.INI, .btp, .wpt). The
  // reinstall must leave them as they are, while the damaged lwk is replaced.
  ASSERT_TRUE(WriteAll(folder + "/LWK.INI", "[Preferences]\n"));
  ASSERT_TRUE(WriteAll(folder + "/BigFish.btp", "records"));
  ASSERT_TRUE(WriteAll(folder + "/POND.wpt", "waypoints"));
  ASSERT_TRUE(WriteAll(folder + "/lwk", "damaged"));

  Open();
  Install("C:", "LWK", {SetupAnswer::Yes, SetupAnswer::Cancel});

  EXPECT_TRUE(form->InstallDone());
  EXPECT_EQ(ReadAll(folder + "/lwk"), kProgram);
  EXPECT_EQ(ReadAll(folder + "/LWK.INI"), "[Preferences]\n");
  EXPECT_EQ(ReadAll(folder + "/BigFish.btp"), "records");
  EXPECT_EQ(ReadAll(folder + "/POND.wpt"), "waypoints");
}

TEST_F(SetupFormTest, ArchiveWithoutEntriesInstallsNothing) {
  // 70000 bytes of pattern with no zip structure. The library finds no entries, the window then
  // reports that there is nothing to install, and no folder is made.
  ASSERT_TRUE(WriteAll(InSetup("INSTALL.$$$"), Pattern(70000)));
  Open();
  Install("C:", "LWK", {SetupAnswer::Yes});
  ASSERT_EQ(dialogs.boxes.size(), 3u);
  EXPECT_EQ(dialogs.boxes[1].text, "No valid zip entries found");
  EXPECT_EQ(dialogs.boxes[2].text, "Error - no files to install!");
  EXPECT_FALSE(QFileInfo::exists(Home("LWK")));
}

// Without the unzip library nothing can be unpacked; the player is told the
// install is incomplete instead of "completed successfully".
TEST_F(SetupFormTest, MissingLibraryIsNotASuccess) {
  // Without the library the window still opens; its only box says the library is missing.
  ASSERT_TRUE(QFile::remove(InSetup("libunzdll.so")));
  Open();
  ASSERT_TRUE(created);
  EXPECT_EQ(dialogs.Texts(), QStringList{"libunzdll.so not found"});
  Install("C:", "LWK", {SetupAnswer::Yes});
  const QStringList texts = dialogs.Texts();
  // "0 of the 4" counts the archive's four members, none of them unpacked.
  EXPECT_EQ(texts.back(), "ERROR: Only 0 of the 4 files could be installed.\r\rThe installation is not complete.");
  EXPECT_FALSE(texts.join('\n').contains("completed successfully"));
  EXPECT_FALSE(form->InstallDone());
  // No menu entry is written, because no lwk was installed for it to start.
  EXPECT_FALSE(QFileInfo::exists(Home(".local/share/applications/lurewick.desktop")));
}

TEST_F(SetupFormTest, ProgressBarFollowsTheFileSize) {
  Open();
  // A 100000-byte file makes a three-step bar, and the NewFile event fills the first step.
  // ProgressUpdate then adds one step.
  form->Unzipper1Progress(&form->Unzipper1, NewFile, "THEME.WAV", 100000);
  EXPECT_EQ(form->FileNameLabel->text(), "THEME.WAV");
  EXPECT_EQ(form->ProgressBar1->maximum(), 3);
  EXPECT_EQ(form->ProgressBar1->value(), 1);
  form->Unzipper1Progress(&form->Unzipper1, ProgressUpdate, " ", 0);
  EXPECT_EQ(form->ProgressBar1->value(), 2);

  // A 20000-byte file gets a single step, so the bar is full as soon as it starts.
  form->Unzipper1Progress(&form->Unzipper1, NewFile, "small.bmp", 20000);
  EXPECT_EQ(form->ProgressState.Max, 1);
  EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
  // Progress handling pumps events, so the window keeps responding during long unpacks.
  EXPECT_GT(dialogs.eventPumps, 0);
}

TEST_F(SetupFormTest, AboutBoxAndExit) {
  Open();
  form->show();
  form->About1Click();
  ASSERT_EQ(dialogs.aboutTexts.size(), 1);
  EXPECT_TRUE(dialogs.aboutTexts[0].contains("libzip"));
  SaveShot(*form, "setup-window.png");
  form->Exit1Click();
  EXPECT_FALSE(form->isVisible());
}

// The desktop menu entry starts the installed lwk; an archive that installs
// none writes no entry.
TEST_F(SetupFormTest, NoMenuEntryWithoutTheGame) {
  // The archive has no lwk, yet the install still counts as done and the lake is installed.
  ASSERT_TRUE(MakeZip(InSetup("INSTALL.$$$"), {{"readme.txt", kReadme}, {"POND.LAK", "lake"}}));
  Open();
  Install("C:", "LWK", {SetupAnswer::Yes, SetupAnswer::Cancel});
  EXPECT_TRUE(form->InstallDone());
  EXPECT_TRUE(QFileInfo::exists(Home("LWK/POND.LAK")));
  EXPECT_FALSE(QFileInfo::exists(Home(".local/share/applications/lurewick.desktop")));
}

// The library's messages during an install come in one box at the end, not
// one box each.
TEST_F(SetupFormTest, LibraryMessagesComeInOneBox) {
  std::vector<ZipMember> members = {{"lwk", kProgram, 0100755}};
  // 40 members with names that climb out of the folder, which the library refuses; with lwk the
  // archive counts 41 files.
  for (int i = 0; i < 40; ++i) members.push_back({"../evil" + std::to_string(i) + ".txt", "x"});
  ASSERT_TRUE(MakeZip(InSetup("INSTALL.$$$"), members));
  Open();
  Install("C:", "LWK", {SetupAnswer::Yes});
  ASSERT_EQ(dialogs.boxes.size(), 3u) << dialogs.Texts().join('\n').toStdString();
  const ScriptedDialogs::Box& gathered = dialogs.boxes[1];
  EXPECT_EQ(gathered.kind, SetupBox::Error);
  EXPECT_TRUE(gathered.text.startsWith("40 messages while unpacking:\r")) << gathered.text.toStdString();
  EXPECT_TRUE(gathered.text.contains("Refused ../evil0.txt")) << gathered.text.toStdString();
  // The gathered box names the first refusal but not the last, so it lists only some of the 40
  // messages.
  EXPECT_FALSE(gathered.text.contains("Refused ../evil39.txt"));
  EXPECT_TRUE(dialogs.boxes[2].text.startsWith("ERROR: Only 1 of the 41 files could be installed."));
  EXPECT_EQ(ReadAll(Home("LWK/lwk")), kProgram);
}

// The real message box: every button of every set answers as pressed, and
// closing a box answers its negative button.
TEST(QtSetupDialogsTest, AnswersWhatWasPressed) {
  struct Case {
    SetupButtons buttons;
    QMessageBox::StandardButton pressed;  // NoButton: the box is closed
    SetupAnswer answer;
  } cases[] = {
      {SetupButtons::Ok, QMessageBox::Ok, SetupAnswer::Ok},
      {SetupButtons::Ok, QMessageBox::NoButton, SetupAnswer::Ok},
      {SetupButtons::OkCancel, QMessageBox::Ok, SetupAnswer::Ok},
      {SetupButtons::OkCancel, QMessageBox::Cancel, SetupAnswer::Cancel},
      {SetupButtons::OkCancel, QMessageBox::NoButton, SetupAnswer::Cancel},
      {SetupButtons::YesNo, QMessageBox::Yes, SetupAnswer::Yes},
      {SetupButtons::YesNo, QMessageBox::No, SetupAnswer::No},
      {SetupButtons::YesNo, QMessageBox::NoButton, SetupAnswer::No},
  };
  // These are the real Qt message boxes, not the scripted ones.
  QtSetupDialogs dialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.buttons) << " " << c.pressed);
    bool pressed = false;
    QObject guard;
    // Show blocks in the box's own event loop. This zero-delay timer fires inside that loop, finds
    // the active box and answers it. Tying the timer to guard means a shot still pending is
    // dropped at the end of the iteration.
    QTimer::singleShot(0, &guard, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      pressed = true;
      // Wide enough for the whole title beside the title bar's buttons.
      EXPECT_GE(box->width(), QFontMetrics(QApplication::font()).horizontalAdvance(box->windowTitle()) + 100);
      if (c.pressed == QMessageBox::NoButton) {
        box->close();
      } else {
        box->button(c.pressed)->click();
      }
    });
    EXPECT_EQ(dialogs.Show(SetupBox::Confirm, "Pressed?", c.buttons), c.answer);
    // pressed proves the timer found a real box, so the answer cannot have come from Show without
    // a box.
    EXPECT_TRUE(pressed);
  }
}

// The whole install with the real dialogs, answered as a player would: Yes to
// the question, OK to the read-me offer, then Print (to a PDF when there is
// no printer) and OK in the viewer.
TEST_F(SetupFormTest, RealDialogsReachTheReadmeAndItsPrinting) {
  // With a printer, the viewer would print instead of offering a PDF, and the expected sequence
  // below would not happen.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  QtSetupDialogs real;
  TForm1 window(real, setupDir.path());
  real.SetParent(&window);
  ASSERT_TRUE(window.FormCreate());
  window.show();
  const QString pdf = Home("readme.pdf");
  QStringList seen;
  bool printAsked = false;
  // Answers pending when the test ends die with this object.
  QObject guard;
  // play arms itself again every 10 ms, so it keeps answering whichever modal window is open at
  // the time.
  std::function<void()> play = [&] {
    // The next look is due before this one clicks: a click may open a
    // dialog of its own that only returns once it is answered.
    QTimer::singleShot(10, &guard, play);
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen << box->text().section('\n', 0, 0);
      // Yes where the box offers it (the confirmation and the print-to-file question), otherwise
      // OK (the completion box, which also opens the read-me).
      box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      seen << "file dialog";
      files->selectFile(pdf);
      static_cast<QDialog*>(files)->accept();
    } else if (modal == window.SeeRead) {
      seen << window.SeeRead->windowTitle();
      (printAsked ? window.SeeRead->BitBtn1 : window.SeeRead->BitBtn2)->click();
      printAsked = true;
    }
  };
  QTimer::singleShot(0, &guard, play);
  // Returns only after play has answered the whole chain of dialogs.
  window.StartBtnClick();

  EXPECT_TRUE(window.InstallDone());
  EXPECT_EQ(seen, (QStringList{"SetUp is ready to install Lurewick Professional in the following directory:",
                               "Installation completed successfully.", "README.TXT", "No printer is installed.",
                               "file dialog", "README.TXT"}));
  EXPECT_EQ(window.SeeRead->Memo1->toPlainText(), QString::fromUtf8(kReadme));
  EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
}

}  // namespace
}  // namespace lwk::setup::test
