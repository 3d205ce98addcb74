// The yardstick for the game's start-up: an empty 640 x 480 QMainWindow,
// shown, that ends as soon as it has first been exposed and painted, the way
// the game does with LWK_EXIT_WHEN_SHOWN set. Timed as a whole process beside
// the game (scripts/startup-ratio.sh).
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

namespace {

class ExitOnFirstExpose : public QObject {
 public:
  explicit ExitOnFirstExpose(QMainWindow& window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched == window_.windowHandle() && window_.windowHandle()->isExposed())
      QTimer::singleShot(0, [] { std::_Exit(0); });
    return false;
  }

 private:
  QMainWindow& window_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  ExitOnFirstExpose exitWhenShown(window);
  app.installEventFilter(&exitWhenShown);
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
