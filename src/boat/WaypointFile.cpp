/*
 * Converts the GPS's waypoint slots to the lake's waypoint file and back. EncodeWaypoints writes
 * fixed-size records from slot 1 onward, and DecodeWaypoints reads them back into a list.
 * LoadWaypointFile clears every slot and marker, then refills them from that list.
 * SaveWaypointFile writes only when GpsState is marked dirty, and clears that mark only after the
 * atomic write succeeds.
 */
#include "boat/WaypointFile.h"

#include <algorithm>

#include "boat/Gps.h"
#include "shell/Files.h"
#include "shell/Game.h"
#include "shell/PlayerFiles.h"

namespace lwk {

namespace {

constexpr int kRecordSize = static_cast<int>(kWaypointRecordSize);

// Appends v as four bytes, lowest first, whatever the host's byte order; -1 becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

std::int32_t GetInt32(std::string_view b, size_t at) {
  std::uint32_t u = 0;
  // Each byte goes through unsigned char so that a byte of 0x80 or more is not sign-extended into
  // the higher bits; the caller keeps at + 4 within b.
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return static_cast<std::int32_t>(u);
}

}  // namespace

std::string WaypointFilePath(const std::string& lakePath, const std::string& playerFolder) {
  return LakeFilePathFor(lakePath, ".wpt", playerFolder);
}

std::string EncodeWaypoints(const GpsState& gps) {
  std::string out;
  // Slot 0 is never written. The first unused slot is still written, with empty text, and it ends
  // the file so that a reader stops there.
  for (int i = 1; i <= kWaypointSlots; ++i) {
    const Waypoint& w = gps.Waypoints[static_cast<size_t>(i)];
    PutInt32(out, w.col);
    PutInt32(out, w.row);
    const std::string text = w.used() ? w.text.substr(0, kWaypointTextMax) : std::string();
    // A record is column, row, the length byte, the text padded with zeros to kWaypointTextMax,
    // and a closing zero: 4 + 4 + 1 + 30 + 1 = 40 bytes.
    out.push_back(static_cast<char>(text.size()));
    out += text;
    out.append(static_cast<size_t>(kWaypointTextMax) - text.size(), '\0');
    out.push_back('\0');
    if (!w.used()) break;
  }
  return out;
}

bool DecodeWaypoints(std::string_view bytes, std::vector<Waypoint>& out) {
  out.clear();
  size_t at = 0;
  while (out.size() < static_cast<size_t>(kWaypointSlots)) {
    // Ending exactly on a record boundary is a clean end, so an empty file gives no waypoints and
    // true.
    if (at == bytes.size()) return true;
    if (bytes.size() - at < static_cast<size_t>(kRecordSize)) return false;
    Waypoint w;
    w.col = GetInt32(bytes, at);
    w.row = GetInt32(bytes, at + 4);
    // Only column and row are decoded before this test, so the stop record's text is never read.
    if (!w.used()) return true;
    // A length byte above the maximum is clamped, so the text never reaches the record's closing
    // zero or the next record.
    const size_t len = std::min<size_t>(static_cast<unsigned char>(bytes[at + 8]), kWaypointTextMax);
    w.text = std::string(bytes.substr(at + 9, len));
    out.push_back(w);
    at += kRecordSize;
  }
  return true;
}

bool LoadWaypointFile(Game& g, const std::string& lakePath) {
  GpsState& gps = g.boat.gps;
  // Everything is reset first, so a missing or unreadable file leaves no waypoints from the
  // previous lake.
  gps.Waypoints.fill(Waypoint{});
  for (auto& col : gps.Markers) col.fill(0);
  gps.SelectedWpt = 1;
  gps.NextFreeWpt = 1;
  gps.Dirty = false;
  gps.LoadFailed = false;
  gps.WaypointsAvailable = false;
  const std::string path = WaypointFilePath(lakePath, g.PlayerFolder());
  const OutsideFile bytes = ReadOutsideFile(path, kWaypointFileReadBytes, Overlong::ReadStart);
  // A missing file is not reported; WaypointsAvailable stays false.
  if (bytes.fault == OutsideFileFault::Missing) return false;
  if (!bytes) {
    gps.LoadFailed = true;
    g.Message(BoxKind::Error, "ERROR: Unable to read the waypoint file " + path + "\r\rThe lake has no waypoints.");
    return false;
  }
  std::vector<Waypoint> read;
  // A damaged file still yields the whole records read before the damage, and true is returned.
  if (!DecodeWaypoints(*bytes, read)) {
    gps.LoadFailed = true;
    g.Message(BoxKind::Error,
              "ERROR: The waypoint file " + path + " is damaged.\r\rOnly the waypoints before the damage are used.");
  }
  for (size_t i = 0; i < read.size(); ++i) {
    // read[0] goes to slot 1, because slot 0 is unused.
    gps.Waypoints[i + 1] = read[i];
    SetWaypointMarker(gps, read[i].col, read[i].row);
  }
  gps.NextFreeWpt = FirstUnusedSlot(gps);
  gps.WaypointsAvailable = true;
  return true;
}

void SaveWaypointFile(Game& g) {
  GpsState& gps = g.boat.gps;
  if (g.lake.LakeFilePath.empty()) return;
  // Unchanged waypoints are what the file holds already (and an unreadable
  // file is not lost).
  if (!gps.Dirty) return;
  const std::string path = WaypointFilePath(g.lake.LakeFilePath, g.PlayerFolder());
  // On failure Dirty stays set, so the waypoints still count as unsaved.
  if (WriteFileAtomically(path, EncodeWaypoints(gps)))
    gps.Dirty = false;
  else
    g.Message(BoxKind::Error, "ERROR: Unable to save the waypoints to " + path + "\r\rThe old waypoint file is kept.");
}

}  // namespace lwk
