// Entry point of the core tests. The core draws into off-screen pictures
// only; a GUI application object on the offscreen platform gives QPainter
// its fonts without any display.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/BuiltGameFolderCheck.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new lwk::BuiltGameFolderUnchanged);
  return RUN_ALL_TESTS();
}
