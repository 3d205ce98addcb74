#pragma once
// The one way the game, the lake tool, the installer and the unzip library
// read a file that comes from outside (lakes, depths, settings, records,
// waypoints, pictures, sounds, help, saved games, control files, archives).
//
// A path may name anything: a folder, a FIFO nobody writes to, /dev/zero, a
// link to /dev/urandom, a file of gigabytes. Such a file is opened without
// blocking, refused unless the opened file is a regular file, and never read
// past a bound that fits its format, so the game neither hangs nor runs out
// of memory; the caller treats the refusal as it treats a missing or
// unreadable file. Needs nothing but the C library.

#include <cstddef>
#include <cstdint>
#include <string>

namespace lwk {

enum class OutsideFileFault {
  None,
  Missing,     // no such file
  NotAFile,    // a folder, FIFO, device or socket
  TooLong,     // longer than the format's bound
  Unreadable,  // no permission, or a read failed
};

// What a file longer than the bound means.
enum class Overlong {
  Refuse,     // the file is no file of the format: TooLong
  ReadStart,  // the format reads only its start: the first maxBytes are read
};

// The bytes of a file, or why there are none. Reads like an optional string.
struct OutsideFile {
  std::string bytes;
  OutsideFileFault fault = OutsideFileFault::None;
  std::uint64_t fileSize = 0;  // the size of the file on the disk

  explicit operator bool() const { return fault == OutsideFileFault::None; }
  const std::string& operator*() const { return bytes; }
  std::string& operator*() { return bytes; }
  const std::string* operator->() const { return &bytes; }
};

// Opens a file from outside for reading: without blocking (a FIFO opens at
// once), without becoming its controlling terminal, closed on exec. Anything
// but a regular file is refused, checked on the opened descriptor (a link to
// /dev/zero is refused because what it opens is not regular); so is a file
// longer than maxBytes when overlong is Refuse. Returns the descriptor (the
// caller closes it) or -1 with fault set; fileSize gets the file's size.
int OpenOutsideFile(const std::string& path, std::uint64_t maxBytes, Overlong overlong, OutsideFileFault& fault,
                    std::uint64_t* fileSize = nullptr);

// Reads a file from outside whole (at most maxBytes of it), or only its first
// maxBytes when overlong is ReadStart.
OutsideFile ReadOutsideFile(const std::string& path, std::size_t maxBytes, Overlong overlong = Overlong::Refuse);

// A short English reason for a refusal, for the lake tool's lines.
const char* OutsideFileFaultText(OutsideFileFault fault);

}  // namespace lwk
