#pragma once
// The lake's waypoint file: up to 100 records of 40 bytes beside the lake
// file, each the waypoint's column and row (little-endian 32-bit) and its
// text (a length byte and 30 characters, then a zero byte).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shell/state/BoatState.h"

namespace lwk {

class Game;

// The waypoint file of a lake: the lake file's extension replaced by ".wpt",
// beside the lake, or in the player's folder when the lake's folder is
// read-only (LakeFilePathFor).
std::string WaypointFilePath(const std::string& lakePath, const std::string& playerFolder = {});
// 40-byte records: slots 1.. in order up to and including the first unused
// one, or all 100.
constexpr std::size_t kWaypointRecordSize = 40;
std::string EncodeWaypoints(const GpsState& gps);
// The most of a waypoint file that is ever read: its 100 records. Bytes after
// them carry nothing the game uses.
constexpr std::size_t kWaypointFileReadBytes = kWaypointSlots * kWaypointRecordSize;
// Records in order; reading stops at the first unused record. False when the
// bytes end inside a record (the whole records before it are kept).
bool DecodeWaypoints(std::string_view bytes, std::vector<Waypoint>& out);
// Loads the lake's waypoints; true when the file was found and read. An
// unreadable file (or a folder, FIFO or device in its place) is reported and
// the lake starts without waypoints.
bool LoadWaypointFile(Game& g, const std::string& lakePath);
// Writes the current lake's waypoints (at shutdown). A failed write is
// reported and leaves the old file as it was.
void SaveWaypointFile(Game& g);

}  // namespace lwk
