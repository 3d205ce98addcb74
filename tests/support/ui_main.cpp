// Entry point of the window tests: they run on the offscreen platform, so no
// X server is needed (also while ctest lists the tests).
#include <gtest/gtest.h>

#include <QApplication>

#include "support/GameFixture.h"

namespace {

// The built game folder is shared with every test's game folder through hard
// links: a test that wrote through one would change the game for every test
// after it. Checked once the tests have run.
class BuiltGameFolderUnchanged : public ::testing::Environment {
 public:
  void SetUp() override { before_ = lwk::BuiltGameFolderState(); }
  void TearDown() override {
    for (const std::string& name : lwk::ChangedGameFiles(before_, lwk::BuiltGameFolderState()))
      ADD_FAILURE() << "a test changed " << name << " of the built game folder (write a file of a test's game "
                    << "folder only after removing it: it may be a link to the built one)";
  }

 private:
  std::map<std::string, std::string> before_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new BuiltGameFolderUnchanged);
  return RUN_ALL_TESTS();
}
