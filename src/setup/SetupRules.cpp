/*
 * Turns the installer's inputs into actions on this system. It reads the four-line control file,
 * maps a typed drive and directory such as "C:\Games\LWK" to a local folder, and creates that path
 * one level at a time. It also keeps the per-file progress bar's numbers, folds the unzip
 * library's messages into one text, and builds and writes the desktop menu entry once the install
 * is done.
 */
#include "setup/SetupRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "shell/OutsideFile.h"

namespace lwk::setup {

namespace {

// Bytes per progress step: NewFile sets the bar's maximum to the file size divided by this, so a
// 100000-byte file gets a maximum of 3.
constexpr int kProgressBlock = 32768;

bool IsSeparator(QChar c) {
  return c == '\\' || c == '/';
}

// Escapes a value of a desktop entry: backslash and line breaks.
QString EscapeValue(QString value) {
  // Backslashes are doubled first; if this ran after the other replacements, it would double the
  // backslash each of them adds.
  value.replace('\\', QStringLiteral("\\\\"));
  value.replace('\n', QStringLiteral("\\n"));
  value.replace('\r', QStringLiteral("\\r"));
  value.replace('\t', QStringLiteral("\\t"));
  return value;
}

// The program path of Exec=, always quoted so spaces and the like are safe.
QString QuoteExec(const QString& program) {
  QString quoted;
  for (QChar c : program) {
    // Inside the double quotes, these four characters take a backslash and "%" is doubled.
    // EscapeValue then doubles every backslash again, so "/a$b" becomes "\"/a\\\\$b\"" in the
    // entry.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return EscapeValue(QStringLiteral("\"") + quoted + QStringLiteral("\""));
}

}  // namespace

ControlFileStatus ReadControlFile(const QString& path, ControlFile& control) {
  const OutsideFile file =
      ReadOutsideFile(QFile::encodeName(path).toStdString(), kControlFileReadBytes, Overlong::ReadStart);
  // Missing is tested before the general failure so the caller can tell an absent file from a bad
  // one.
  if (file.fault == OutsideFileFault::Missing) return ControlFileStatus::Missing;
  if (!file) return ControlFileStatus::Unreadable;
  const QByteArray bytes(file->data(), static_cast<qsizetype>(file->size()));
  QList<QByteArray> lines = bytes.split('\n');
  // A final newline leaves an empty last piece: "a\nb\nc\nd\n" splits into five, and dropping the
  // empty one lets it count as four lines.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  if (lines.size() < 4) return ControlFileStatus::Unreadable;
  // Drops the CR of a CRLF line, then cuts the decoded text to the given number of characters.
  auto line = [&](int i, int length) {
    QByteArray text = lines[i];
    if (text.endsWith('\r')) text.chop(1);
    return QString::fromUtf8(text).left(length);
  };
  control.Title = line(0, 45);
  control.ArchiveName = line(1, 12);
  control.Drive = line(2, 2);
  control.Directory = line(3, 45);
  return ControlFileStatus::Ok;
}

QString CompleteDrive(const QString& drive) {
  // Any colon anywhere keeps the drive as it is: "C" becomes "C:", while "C:" is unchanged.
  return drive.contains(':') ? drive : drive + ':';
}

QString DropTrailingBackslash(const QString& directory) {
  return directory.endsWith('\\') ? directory.left(directory.size() - 1) : directory;
}

bool DriveComplete(const QString& drive) {
  return drive.size() >= 2;
}

std::optional<QString> DriveFolder(const QString& drive) {
  // QChar::isLetter accepts non-ASCII letters, so the code above 127 is refused first.
  if (drive.size() != 2 || drive[1] != ':' || drive[0].unicode() > 127 || !drive[0].isLetter()) return std::nullopt;
  const QChar letter = drive[0].toLower();
  if (letter == 'c') return QDir::homePath();
  return QStringLiteral("/mnt/") + letter;
}

std::optional<QString> LocalPath(const QString& installPath) {
  const std::optional<QString> base = DriveFolder(installPath.left(2));
  if (!base) return std::nullopt;
  QString rest = installPath.mid(2);
  rest.replace('\\', '/');
  while (rest.startsWith('/')) rest.remove(0, 1);
  if (rest.isEmpty()) return *base;
  // No slash is added when the base already ends in one, as a home of "/" would.
  return (base->endsWith('/') ? *base : *base + '/') + rest;
}

QString ConfirmationText(const QString& title, const QString& drive, const QString& directory) {
  return QStringLiteral("SetUp is ready to install ") + title + QStringLiteral(" in the following directory:") +
         QStringLiteral("\r\r") + drive + QStringLiteral("\\") + directory + QStringLiteral("\r\r") +
         QStringLiteral("If this directory does not exist, it will be created. If a previous") + QStringLiteral("\r") +
         QStringLiteral("installation of this program exists in this directory, any data files") +
         QStringLiteral("\r") + QStringLiteral("or record files will be preserved.") + QStringLiteral("\r\r") +
         QStringLiteral("Is this what you want to do?");
}

bool CreateDirectoryPath(const QString& installPath, const std::function<void(const QString&)>& showError) {
  const QString drive = installPath.left(2);
  // Skips the drive and the character after it, so rest is the directory relative to the drive's
  // root.
  const QString rest = installPath.mid(3);
  // With no separator in rest, the single folder is made directly and nothing is reported through
  // showError.
  const bool oneLevel = std::none_of(rest.begin(), rest.end(), IsSeparator);
  if (oneLevel) {
    const std::optional<QString> folder = LocalPath(installPath);
    return folder && QDir().mkdir(*folder);
  }
  QString level = drive;
  QString name;
  // Appends the gathered name to level and makes that folder unless it already exists. An empty
  // name, as from doubled separators, adds no level. For "C:\Games\LWK", the separator makes
  // "C:\Games" and the end makes "C:\Games\LWK".
  auto makeLevel = [&]() {
    if (name.isEmpty()) return true;
    level += QStringLiteral("\\") + name;
    name.clear();
    const std::optional<QString> folder = LocalPath(level);
    if (folder && QFileInfo(*folder).isDir()) return true;
    if (!folder || !QDir().mkdir(*folder)) {
      // When the drive does not map, the DOS-style level is named instead of a folder.
      if (showError) showError(QStringLiteral("DIRECTORY CREATION ERROR: ") + folder.value_or(level));
      return false;
    }
    return true;
  };
  for (QChar c : rest) {
    if (IsSeparator(c)) {
      if (!makeLevel()) return false;
    } else {
      name += c;
    }
  }
  // The last name has no separator after it, so it is made here; after a trailing separator, name
  // is empty and this returns true.
  return makeLevel();
}

void ProgressBarState::StepIt() {
  // Clamped, so the position never passes Max.
  Position = std::min(Position + Step, Max);
}

void ProgressBarState::NewFile(int32_t fileSize) {
  Min = 1;
  Max = 10;
  Step = 1;
  Position = 1;
  // For 100000 bytes this gives 3, so Max is 3. For 20000 bytes it gives 0, so Max is 1, and
  // StepIt leaves Position at 1 because of the clamp.
  const int32_t blocks = fileSize / kProgressBlock;
  Max = blocks > 1 ? blocks : 1;
  if (fileSize < kProgressBlock) StepIt();
}

void ProgressBarState::Progress() {
  if (Position < Max) StepIt();
}

QString GatheredMessagesText(const QStringList& messages) {
  constexpr int kListed = 20;
  // For 25 messages: the count line, the first 20, then "...and 5 more.", joined by CR. An empty
  // list yields only "0 messages while unpacking:".
  if (messages.size() == 1) return messages.front();
  QStringList lines{QStringLiteral("%1 messages while unpacking:").arg(messages.size())};
  lines += messages.mid(0, kListed);
  if (messages.size() > kListed) lines << QStringLiteral("...and %1 more.").arg(messages.size() - kListed);
  return lines.join('\r');
}

QString ApplicationsFolder() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored in favour of the default.
  if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
  return data + QStringLiteral("/applications");
}

QString DesktopEntryText(const QString& installFolder, const QString& title, bool withIcon) {
  // An absolute folder keeps Exec, Path and Icon valid whatever the launcher's working directory.
  const QString folder = QDir(installFolder).absolutePath();
  QString name = title.simplified();
  if (name.isEmpty()) name = QStringLiteral("Lurewick");
  QString text;
  text += QStringLiteral("[Desktop Entry]\n");
  text += QStringLiteral("Type=Application\n");
  text += QStringLiteral("Version=1.0\n");
  text += QStringLiteral("Name=") + EscapeValue(name) + '\n';
  text += QStringLiteral("GenericName=Bass Fishing Tournament\n");
  text += QStringLiteral("Comment=Fish a three-day bass tournament on a lake of your choice\n");
  text += QStringLiteral("Exec=") + QuoteExec(folder + QStringLiteral("/lwk")) + '\n';
  text += QStringLiteral("Path=") + EscapeValue(folder) + '\n';
  if (withIcon) text += QStringLiteral("Icon=") + EscapeValue(folder + QStringLiteral("/lwk.png")) + '\n';
  text += QStringLiteral("Terminal=false\n");
  text += QStringLiteral("Categories=Game;SportsGame;\n");
  text += QStringLiteral("Keywords=fishing;bass;tournament;lake;angling;boat;\n");
  return text;
}

bool WriteDesktopEntry(const QString& installFolder, const QString& title) {
  const QString folder = ApplicationsFolder();
  if (!QDir().mkpath(folder)) return false;
  const bool withIcon = QFileInfo(QDir(installFolder).filePath(QStringLiteral("lwk.png"))).isFile();
  // QSaveFile replaces the entry only on commit, and cancelWriting discards a short write, so no
  // half-written entry is left.
  QSaveFile file(QDir(folder).filePath(QStringLiteral("lurewick.desktop")));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = DesktopEntryText(installFolder, title, withIcon).toUtf8();
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace lwk::setup
