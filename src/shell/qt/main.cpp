// The game program: everything lives in the folder of the executable.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "shell/OutsideFile.h"
#include "shell/Pictures.h"
#include "shell/qt/GameApp.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = QApplication::applicationDirPath();
  // The icon is read like every picture of the game folder: checked first.
  const lwk::OutsideFile png = lwk::ReadOutsideFile((folder + "/lwk.png").toStdString(), lwk::kPictureFileMaxBytes);
  QPixmap icon;
  if (png && icon.loadFromData(reinterpret_cast<const uchar*>(png->data()), static_cast<uint>(png->size())))
    app.setWindowIcon(QIcon(icon));
  lwk::GameApp game;
  return game.run(folder);
}
