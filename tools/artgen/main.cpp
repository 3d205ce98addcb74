// lwk-artgen: draws every picture and synthesizes every sound of the game
// from code, deterministically, and writes them into the flat game folder,
// together with the help file and a manifest of everything written there.
//
//   lwk-artgen --game-dir DIR [--installer-dir DIR] [--manifest FILE]
//              [--help-source FILE] [--contact-sheet PNG] [--lake-sample PNG]
//   lwk-artgen --tiles-md        prints TILES.md from the tile catalogue

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "Sample.h"
#include "Sounds.h"
#include "Sprites.h"
#include "Tiles.h"
#include "TilesDoc.h"

namespace {

// Creates or truncates the file, then succeeds only if the open works, every byte is written and
// the flush succeeds. A short write counts as failure. The file is closed when `f` goes out of
// scope.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size() && f.flush();
}

// The format is passed explicitly, so the encoding does not depend on the file suffix.
bool SaveImage(const QImage& img, const QString& path, const char* format) {
  return img.save(path, format);
}

// Prints the message with the tool's prefix on stderr and returns exit status 1, so each error
// site can simply `return Fail(...)` from `main`.
int Fail(const std::string& what) {
  std::fprintf(stderr, "lwk-artgen: %s\n", what.c_str());
  return 1;
}

}  // namespace

// Any failure returns at once with status 1. Files already written stay in place, and the manifest
// is written only if every earlier step succeeded.
int main(int argc, char** argv) {
  std::string gameDir, installerDir, manifest, helpSource, contactSheet, lakeSample, iconTheme, iconName;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the option's value when one exists. An option given last without
    // a value leaves its target unchanged, so a bare trailing `--game-dir` still fails the
    // required check.
    auto value = [&](std::string& out) {
      if (i + 1 < argc) out = argv[++i];
    };
    // This option acts as soon as it is reached: it prints the page and exits with 0, ignoring any
    // later arguments. An unknown argument before it has already failed.
    if (a == "--tiles-md") {
      std::fputs(lwk::art::TilesMarkdown().c_str(), stdout);
      return 0;
    }
    if (a == "--game-dir")
      value(gameDir);
    else if (a == "--installer-dir")
      value(installerDir);
    else if (a == "--manifest")
      value(manifest);
    else if (a == "--help-source")
      value(helpSource);
    else if (a == "--contact-sheet")
      value(contactSheet);
    else if (a == "--lake-sample")
      value(lakeSample);
    else if (a == "--icon-theme")
      value(iconTheme);
    else if (a == "--icon-name")
      value(iconName);
    else
      return Fail("unknown argument " + a);
  }
  // Every output except the tiles page needs the game folder.
  if (gameDir.empty()) return Fail("--game-dir is required");
  const QDir game(QString::fromStdString(gameDir));
  // `mkpath` also succeeds when the folder already exists.
  if (!QDir().mkpath(game.path())) return Fail("cannot create " + gameDir);

  // Holds the names, relative to the game folder, of every file put there, in writing order. It
  // becomes the manifest's contents.
  std::vector<std::string> written;
  auto inGame = [&](const std::string& name) { return game.filePath(QString::fromStdString(name)); };

  // The 256 tiles.
  std::vector<QImage> tiles;
  // The images are kept in `tiles` because the contact sheet and the lake sample reuse them later.
  // Each is written as `IM<v>.BMP`.
  for (int v = 0; v < 256; ++v) {
    tiles.push_back(lwk::art::DrawTile(v).img);
    const std::string name = "IM" + std::to_string(v) + ".BMP";
    if (!SaveImage(tiles.back(), inGame(name), "BMP")) return Fail("cannot write " + name);
    written.push_back(name);
  }

  // Sprites, glyphs and pictures.
  const std::vector<lwk::art::Picture> pictures = lwk::art::DrawPictures();
  for (const auto& p : pictures) {
    const std::string file = lwk::art::FileNameOf(p);
    // Installer pictures are written only when an installer folder was given; otherwise they are
    // skipped silently. They are never added to the manifest.
    if (p.destination == lwk::art::Destination::InstallerBmp) {
      if (installerDir.empty()) continue;
      const QDir inst(QString::fromStdString(installerDir));
      if (!QDir().mkpath(inst.path())) return Fail("cannot create " + installerDir);
      if (!SaveImage(p.image, inst.filePath(QString::fromStdString(file)), "BMP")) return Fail("cannot write " + file);
      continue;
    }
    // Pictures bound for the game folder are written as PNG for `GamePng` and as BMP for every
    // other destination.
    const bool png = p.destination == lwk::art::Destination::GamePng;
    if (!SaveImage(p.image, inGame(file), png ? "PNG" : "BMP")) return Fail("cannot write " + file);
    written.push_back(file);
  }

  // Sounds.
  for (const auto& s : lwk::art::SynthesizeSounds()) {
    const std::string bytes = lwk::art::WavBytes(s);
    // The WAV bytes are written unchanged, under the sound's own name.
    if (!WriteBytes(inGame(s.name), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))))
      return Fail("cannot write " + s.name);
    written.push_back(s.name);
  }

  // The help file, copied as it stands in the source tree.
  if (!helpSource.empty()) {
    QFile src(QString::fromStdString(helpSource));
    if (!src.open(QIODevice::ReadOnly)) return Fail("cannot read " + helpSource);
    // Copies the help source byte for byte, under a fixed name.
    if (!WriteBytes(inGame("LWKHELP.HLP"), src.readAll())) return Fail("cannot write LWKHELP.HLP");
    written.push_back("LWKHELP.HLP");
  }

  if (!manifest.empty()) {
    // Creates the manifest's parent folder. A failure here is not checked; it surfaces as a failed
    // write just below.
    QDir().mkpath(QFileInfo(QString::fromStdString(manifest)).path());
    std::string text;
    // One name per line, each ending in a newline.
    for (const auto& n : written) text += n + "\n";
    if (!WriteBytes(QString::fromStdString(manifest), QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
      return Fail("cannot write " + manifest);
  }
  // The icon theme's sizes: <theme>/<n>x<n>/apps/<icon name>.png.
  if (!iconTheme.empty()) {
    if (iconName.empty()) return Fail("--icon-theme needs --icon-name");
    // Each size goes into its own folder named after it, e.g. 64 gives "<theme>/64x64/apps".
    for (const int size : {48, 64, 128, 256}) {
      const QString folder = QString::fromStdString(iconTheme) + QStringLiteral("/%1x%1/apps").arg(size);
      if (!QDir().mkpath(folder)) return Fail("cannot create " + folder.toStdString());
      const QString file = folder + '/' + QString::fromStdString(iconName) + ".png";
      if (!SaveImage(lwk::art::AppIcon(size), file, "PNG")) return Fail("cannot write " + file.toStdString());
    }
  }
  // No format is passed here, unlike `SaveImage`, so Qt picks the format from the path's suffix.
  if (!contactSheet.empty() && !lwk::art::ContactSheet(tiles, pictures).save(QString::fromStdString(contactSheet)))
    return Fail("cannot write " + contactSheet);
  if (!lakeSample.empty() &&
      !lwk::art::ComposeLake(lwk::art::SampleLakeCells(), tiles, 2).save(QString::fromStdString(lakeSample)))
    return Fail("cannot write " + lakeSample);
  return 0;
}
