// The game program: everything lives in the folder of the executable.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "shell/OutsideFile.h"
#include "shell/Pictures.h"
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
  const QString folder = QApplication::applicationDirPath();
  // The icon is read like every picture of the game folder: checked first.
  const lwk::OutsideFile png = lwk::ReadOutsideFile((folder + "/lwk.png").toStdString(), lwk::kPictureFileMaxBytes);
  QPixmap icon;
  if (png && icon.loadFromData(reinterpret_cast<const uchar*>(png->data()), static_cast<uint>(png->size())))
    app.setWindowIcon(QIcon(icon));
  lwk::GameApp game;
  ExitOnFirstExpose exitWhenShown(game);
  if (qEnvironmentVariableIsSet("LWK_EXIT_WHEN_SHOWN")) app.installEventFilter(&exitWhenShown);
  return game.run(folder);
}
