// The game program. Its pictures, sounds, help and lakes live beside it, or
// in <prefix>/share/games/lurewick/ when it is installed in <prefix>/games.
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "flow/OpenLake.h"
#include "shell/OutsideFile.h"
#include "shell/Pictures.h"
#include "shell/PlayerFiles.h"
#include "shell/qt/GameApp.h"
#include "shell/qt/TForm1.h"

namespace {

// For timing start-up as a whole process: with LWK_EXIT_WHEN_SHOWN set, the
// program ends as soon as the main window has first been exposed and painted,
// without the shutdown (nothing is saved or written).
class ExitOnFirstExpose : public QObject {
 public:
  explicit ExitOnFirstExpose(lwk::GameApp& game) : game_(game) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && game_.mainWindow() && watched == game_.mainWindow()->windowHandle() &&
        game_.mainWindow()->windowHandle()->isExposed()) {
      // Queued: the expose itself paints the window first.
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  lwk::GameApp& game_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder =
      QString::fromStdString(lwk::GameDataFolderFor(QApplication::applicationDirPath().toStdString()));
  // The icon theme's icon when the game is installed, else its own picture,
  // read like every picture of the game folder: checked first.
  QIcon icon = QIcon::fromTheme(QString::fromLatin1(lwk::kDesktopId));
  if (icon.isNull()) {
    const lwk::OutsideFile png = lwk::ReadOutsideFile((folder + "lwk.png").toStdString(), lwk::kPictureFileMaxBytes);
    QPixmap picture;
    if (png && picture.loadFromData(reinterpret_cast<const uchar*>(png->data()), static_cast<uint>(png->size())))
      icon = QIcon(picture);
  }
  if (!icon.isNull()) app.setWindowIcon(icon);
  lwk::GameApp game;
  ExitOnFirstExpose exitWhenShown(game);
  if (qEnvironmentVariableIsSet("LWK_EXIT_WHEN_SHOWN")) app.installEventFilter(&exitWhenShown);
  // "lwk <lake or saved game>" opens it once the main window is up, as
  // Select Lake would.
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) {
    const std::string path = QFileInfo(args.at(1)).absoluteFilePath().toStdString();
    QTimer::singleShot(0, &app, [&game, path] { lwk::OpenLake(game.game(), path); });
  }
  return game.run(folder);
}
