#pragma once
// The built game folder is shared with every test's game folder through hard
// links: a test that wrote through one would change the game for every test
// after it. Both test programs check it once their tests have run.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/GameFixture.h"

namespace lwk {

class BuiltGameFolderUnchanged : public ::testing::Environment {
 public:
  void SetUp() override { before_ = BuiltGameFolderState(); }
  void TearDown() override {
    for (const std::string& name : ChangedGameFiles(before_, BuiltGameFolderState()))
      ADD_FAILURE() << "a test changed " << name << " of the built game folder (write a file of a test's game "
                    << "folder only after removing it: it may be a link to the built one)";
  }

 private:
  std::map<std::string, std::string> before_;
};

}  // namespace lwk
