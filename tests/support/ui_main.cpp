// Entry point of the window tests: they run on the offscreen platform, so no
// X server is needed (also while ctest lists the tests).
#include <gtest/gtest.h>

#include <QApplication>

#include "support/BuiltGameFolderCheck.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new lwk::BuiltGameFolderUnchanged);
  return RUN_ALL_TESTS();
}
