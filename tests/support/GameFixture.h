#pragma once
// A fresh game for each test: a temporary game folder holding the built
// game's data (pictures, sounds, help, lakes), a TestPort and a Game.

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/Game.h"
#include "support/TestPort.h"

namespace lwk {

// Puts every data file of the built game folder (not the programs, not the
// player's files) into `to`. Files the game only reads are hard links to the
// built ones; the game replaces what it writes by renaming a new file over
// it, which leaves the built file as it was. A test that means to change a
// file in place must first remove it (the check in the tests' main sees to it
// that none changes the built folder).
void CopyGameData(const std::string& to);
// One file of the built game folder into `to` (a folder or a file path): a
// hard link where the folders allow one, else a copy (never flushed to disk:
// a test folder need not survive a crash).
bool ShareGameFile(const std::string& from, const std::string& to);

// Size and change time of every file of the built game folder that fixtures
// share, by name: the tests' main takes them before and after the run.
std::map<std::string, std::string> BuiltGameFolderState();
// The shared files whose size or change time differs between two states (a
// test wrote through a link, or removed a built file): empty when none.
std::vector<std::string> ChangedGameFiles(const std::map<std::string, std::string>& before,
                                          const std::map<std::string, std::string>& after);

struct GameFixture {
  QTemporaryDir dir;
  TestPort port;
  std::unique_ptr<Game> game;

  // copyData: fill the folder with the game's data first.
  explicit GameFixture(bool copyData = true);
  std::string folder() const { return dir.path().toStdString() + "/"; }
  std::string path(const std::string& name) const { return folder() + name; }
  // Runs start-up and shows the main window; true when both went through.
  bool start();
};

}  // namespace lwk
