#pragma once
// The lake the saved-game play target opens its records on, and the seeds
// made for it: the same generated lake in both.

#include "lake/LakeGenerator.h"

namespace lwk::fuzz {

inline constexpr char kPlayLakeFile[] = "Play.LAK";
inline constexpr char kPlayDepthFile[] = "Play.dpt";

inline GeneratedLake PlayLake() {
  return GenerateLake(7, "Play Lake", LakeStyle::Reservoir, true);
}

}  // namespace lwk::fuzz
