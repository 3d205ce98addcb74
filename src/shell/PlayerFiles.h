#pragma once
// Where each file the player makes lives. A game folder the game may write to
// (one the installer made, the build's game folder) holds everything, flat,
// beside the game. A game installed system-wide cannot write beside itself:
// its player's files then live in the desktop's per-user data folder,
// ~/.local/share/lurewick/ (under $XDG_DATA_HOME when that is set).
//
//   LWK.INI, BigFish.btp, BigStr.btp   in the player's folder
//   saved games                        proposed in the game folder, or in
//                                      "Saved Games" in the player's folder
//   a lake's .wpt and map .bmp         beside the lake when its folder is
//                                      writable, else in the player's folder
//                                      under Lakes/<folder key>/, one key
//                                      per lake folder
#include <string>

namespace lwk {

// The one name of the game on the desktop: its desktop entry, its metadata
// for software centres and its icon in the icon theme.
inline constexpr const char* kDesktopId = "org.lurewick.Lurewick";
// The name of the game's folders under /usr/share/games and the data folder.
inline constexpr const char* kPackageName = "lurewick";

// The folder of the game's pictures, sounds, help and bundled lakes for a
// program in exeFolder: <prefix>/share/games/lurewick/ when the program runs
// from <prefix>/games and that folder holds the help file, else exeFolder
// itself. With a trailing separator.
std::string GameDataFolderFor(const std::string& exeFolder);

// The per-user data folder of the game, with a trailing separator; not made.
std::string UserDataFolder();

// The player's folder for a game folder: the game folder itself when the
// game may write there, else UserDataFolder(), made when missing. With a
// trailing separator.
std::string PlayerFolderFor(const std::string& gameFolder);

// A file of a player's folder (LWK.INI, the two all-time records files): an
// existing file of that name in any letter case is the one used.
std::string PlayerFilePath(const std::string& playerFolder, const std::string& name);

// The folder the save dialog starts in: the game folder when the player's
// files live there, else "Saved Games" in the player's folder (made when
// missing). With a trailing separator.
std::string SavedGamesFolder(const std::string& gameFolder, const std::string& playerFolder);

// A file that belongs to one lake, named like the lake with another
// extension (".wpt" its waypoints, "bmp" its map): beside the lake when the
// lake's folder is writable or no player's folder is given, else in the
// player's folder under Lakes/<key>/, where the key is made from the lake
// folder's full path, so that two lakes of one name in different read-only
// folders never share their files. That folder is made when missing.
std::string LakeFilePathFor(const std::string& lakePath, const std::string& ext, const std::string& playerFolder);

}  // namespace lwk
