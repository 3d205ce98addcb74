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
#include <functional>
#include <utility>

#include "flow/Autosave.h"
#include "flow/OpenLake.h"
#include "shell/OutsideFile.h"
#include "shell/Pictures.h"
#include "shell/PlayerFiles.h"
#include "shell/qt/GameApp.h"
#include "shell/qt/TForm1.h"

namespace {

// Runs an action once, queued right after the main window is first exposed:
// by then the window has been painted at the size the desktop gave it.
class OnFirstExpose : public QObject {
 public:
  OnFirstExpose(lwk::GameApp& game, std::function<void()> action) : game_(game), action_(std::move(action)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (action_ && event->type() == QEvent::Expose && game_.mainWindow() &&
        watched == game_.mainWindow()->windowHandle() && game_.mainWindow()->windowHandle()->isExposed()) {
      QTimer::singleShot(0, this, std::exchange(action_, nullptr));
    }
    return false;
  }

 private:
  lwk::GameApp& game_;
  std::function<void()> action_;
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
  // For timing start-up as a whole process: with LWK_EXIT_WHEN_SHOWN set, the
  // program ends once its main window is first shown, without the shutdown
  // (nothing is saved or written).
  OnFirstExpose exitWhenShown(game, [] { std::_Exit(0); });
  if (qEnvironmentVariableIsSet("LWK_EXIT_WHEN_SHOWN")) app.installEventFilter(&exitWhenShown);
  // "lwk <lake or saved game>" opens it as Select Lake would, once the main
  // window is up at its full size, so the view centres on the flag as shown.
  // A tournament a crash or a kill interrupted is offered first; continuing
  // it takes the place of the file named.
  const QStringList args = QApplication::arguments();
  std::string openPath;
  if (args.size() > 1) openPath = QFileInfo(args.at(1)).absoluteFilePath().toStdString();
  OnFirstExpose openWhenShown(game, [&game, openPath] {
    if (lwk::OfferAutosave(game.game())) return;
    if (!openPath.empty()) lwk::OpenLake(game.game(), openPath);
  });
  if (!qEnvironmentVariableIsSet("LWK_EXIT_WHEN_SHOWN")) app.installEventFilter(&openWhenShown);
  return game.run(folder);
}
