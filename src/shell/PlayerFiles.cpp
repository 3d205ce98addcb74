#include "shell/PlayerFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/Files.h"

namespace lwk {
namespace {

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool MakeFolder(const std::string& folder) {
  return QDir().mkpath(QString::fromStdString(folder));
}

}  // namespace

std::string GameDataFolderFor(const std::string& exeFolder) {
  const QDir exe(QString::fromStdString(exeFolder));
  if (exe.dirName() == QLatin1String("games")) {
    const QString shared = exe.absoluteFilePath(QStringLiteral("../share/games/") + QLatin1String(kPackageName));
    if (GameFileExists(shared.toStdString() + '/', "LWKHELP.HLP"))
      return WithSeparator(QDir::cleanPath(shared).toStdString());
  }
  return WithSeparator(exeFolder);
}

std::string UserDataFolder() {
  // The generic location: the folder's name is the game's own, whatever
  // name the program runs under (the tests, the lake tool).
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return WithSeparator(data.toStdString() + '/' + kPackageName);
}

std::string PlayerFolderFor(const std::string& gameFolder) {
  const std::string game = WithSeparator(gameFolder);
  if (FolderWritable(game)) return game;
  const std::string data = UserDataFolder();
  MakeFolder(data);
  return data;
}

std::string PlayerFilePath(const std::string& playerFolder, const std::string& name) {
  return FindGameFile(WithSeparator(playerFolder), name);
}

std::string SavedGamesFolder(const std::string& gameFolder, const std::string& playerFolder) {
  const std::string game = WithSeparator(gameFolder);
  const std::string player = WithSeparator(playerFolder);
  if (player == game) return game;
  const std::string saved = player + "Saved Games/";
  MakeFolder(saved);
  return saved;
}

std::string LakeFilePathFor(const std::string& lakePath, const std::string& ext, const std::string& playerFolder) {
  const std::string beside = ReplaceExtension(lakePath, ext);
  if (playerFolder.empty()) return beside;
  const QFileInfo lake(QString::fromStdString(lakePath));
  // The folder's own path: "lakes/./x.LAK" and a link to the folder are
  // the same lake as "lakes/x.LAK".
  QString folder = QFileInfo(lake.absolutePath()).canonicalFilePath();
  if (folder.isEmpty()) folder = QDir::cleanPath(lake.absolutePath());
  if (FolderWritable(folder.toStdString())) return beside;
  // The key: the start of a digest of the lake folder's full path, readable
  // enough to tell folders apart, stable from run to run.
  const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  const std::string keyed = WithSeparator(playerFolder) + "Lakes/" + digest.toStdString() + '/';
  MakeFolder(keyed);
  return keyed + QFileInfo(QString::fromStdString(beside)).fileName().toStdString();
}

}  // namespace lwk
