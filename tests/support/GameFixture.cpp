/*
 * Each test's game folder is built from the built game folder. GameDataFiles lists that folder's
 * files, leaving out programs and the player's files. CopyGameData hard-links each of them through
 * ShareGameFile, or copies it where no link can be made, and lake maps always get a real copy.
 * BuiltGameFolderState records each shared file's size and change time. ChangedGameFiles compares
 * two such snapshots. GameFixture fills its temporary folder first, then builds a Game on its
 * TestPort and points the port back at it.
 */
#include "support/GameFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <filesystem>

namespace lwk {

namespace {

// The player's own files, which no fixture takes from the built folder.
bool IsPlayerFile(const QString& name) {
  // The name tests ignore case, so "lwk.ini" and "SLOT1.SAV" both count as the player's.
  return name.compare("LWK.INI", Qt::CaseInsensitive) == 0 || name.endsWith(".btp", Qt::CaseInsensitive) ||
         name.endsWith(".bak", Qt::CaseInsensitive) || name.endsWith(".wpt", Qt::CaseInsensitive) ||
         name.endsWith(".sav", Qt::CaseInsensitive);
}

// The game folder's data files, programs left out.
QFileInfoList GameDataFiles() {
  QFileInfoList data;
  // QDir::Files skips folders, and executables drop out below, so only data files remain.
  for (const QFileInfo& f : QDir(LWK_GAME_DIR).entryInfoList(QDir::Files, QDir::Name))
    if (!f.isExecutable() && !IsPlayerFile(f.fileName())) data << f;
  return data;
}

// A lake's map (the lake's name with ".bmp") is a file the game rewrites: a
// real copy, though the game's own renaming write would leave a link alone.
bool IsLakeMap(const QFileInfo& f, const QDir& folder) {
  if (f.suffix().compare("bmp", Qt::CaseInsensitive) != 0) return false;
  // completeBaseName keeps everything before the last dot, so "Big.Lake.bmp" counts only when
  // "Big.Lake.LAK" is in the same folder.
  return !folder.entryList({f.completeBaseName() + ".LAK"}, QDir::Files).isEmpty();
}

// The error_code overload reports failure through the return value instead of throwing, and
// overwrite_existing replaces a file already at `to`.
bool CopyWithoutFlush(const std::string& from, const std::string& to) {
  std::error_code error;
  return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
}

}  // namespace

bool ShareGameFile(const std::string& from, const std::string& to) {
  std::string target = to;
  struct stat st {};
  // For an existing folder, the file keeps its own name inside it: "/g/A.WAV" into "/t" becomes
  // "/t/A.WAV".
  if (::stat(to.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    target = to + "/" + std::filesystem::path(from).filename().string();
  // When no link can be made, for instance when the target exists or lies on another file system,
  // a copy is made instead.
  if (::link(from.c_str(), target.c_str()) == 0) return true;
  return CopyWithoutFlush(from, target);
}

void CopyGameData(const std::string& to) {
  const QDir from(LWK_GAME_DIR);
  for (const QFileInfo& f : GameDataFiles()) {
    const std::string source = f.absoluteFilePath().toStdString();
    const std::string target = to + "/" + f.fileName().toStdString();
    // A lake map gets a copy even where a link would work, because the game rewrites it.
    if (IsLakeMap(f, from))
      CopyWithoutFlush(source, target);
    else
      ShareGameFile(source, target);
  }
}

std::map<std::string, std::string> BuiltGameFolderState() {
  std::map<std::string, std::string> state;
  for (const QFileInfo& f : GameDataFiles()) {
    struct stat st {};
    // A file that cannot be stat'ed is left out of the state, so it is never reported as changed.
    if (::stat(f.absoluteFilePath().toLocal8Bit().constData(), &st) != 0) continue;
    // The nanoseconds make a rewrite that keeps the size still differ: 4096 bytes at 17 s and 250
    // ns reads "4096 bytes, changed 17.250".
    state[f.fileName().toStdString()] = std::to_string(st.st_size) + " bytes, changed " +
                                        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  }
  return state;
}

std::vector<std::string> ChangedGameFiles(const std::map<std::string, std::string>& before,
                                          const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  // Only names in `before` are checked, so a file that disappears is reported and a new one is
  // not.
  for (const auto& [name, was] : before) {
    const auto now = after.find(name);
    if (now == after.end() || now->second != was) changed.push_back(name);
  }
  return changed;
}

GameFixture::GameFixture(bool copyData) {
  // The folder is filled before the Game exists, so the game never sees it half filled.
  if (copyData) CopyGameData(dir.path().toStdString());
  game = std::make_unique<Game>(port);
  // The port gets the game only after the game is built, and it fires that game's timers.
  port.game = game.get();
}

bool GameFixture::start() {
  // StartUp runs first, and FormShow runs only when StartUp succeeded.
  return game->StartUp(folder()) && game->FormShow();
}

}  // namespace lwk
