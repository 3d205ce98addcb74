#include "shell/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace lwk {

namespace {

OutsideFileFault FaultOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return OutsideFileFault::Missing;
    case ENXIO:  // a socket, or a FIFO opened for writing with no reader
    case ENODEV:
    case EISDIR:
      return OutsideFileFault::NotAFile;
    default:
      return OutsideFileFault::Unreadable;
  }
}

}  // namespace

int OpenOutsideFile(const std::string& path, std::uint64_t maxBytes, Overlong overlong, OutsideFileFault& fault,
                    std::uint64_t* fileSize) {
  fault = OutsideFileFault::None;
  if (path.empty()) {
    fault = OutsideFileFault::Missing;
    return -1;
  }
  // A device is not even opened: opening some (a tape, a watchdog) already
  // does something. The check that counts is the one on the opened file.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    fault = FaultOfErrno(errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    fault = OutsideFileFault::NotAFile;
    return -1;
  }
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    fault = FaultOfErrno(errno);
    return -1;
  }
  // The path may have been swapped for a FIFO or a device since the look.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    fault = OutsideFileFault::NotAFile;
    ::close(fd);
    return -1;
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (fileSize) *fileSize = size;
  if (overlong == Overlong::Refuse && size > maxBytes) {
    fault = OutsideFileFault::TooLong;
    ::close(fd);
    return -1;
  }
  return fd;
}

OutsideFile ReadOutsideFile(const std::string& path, std::size_t maxBytes, Overlong overlong) {
  OutsideFile out;
  const int fd = OpenOutsideFile(path, maxBytes, overlong, out.fault, &out.fileSize);
  if (fd < 0) return out;
  // One byte more than the bound tells a file that grew past it since the
  // look at its size.
  const std::size_t wanted = overlong == Overlong::Refuse ? maxBytes + 1 : maxBytes;
  out.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(out.fileSize, wanted)));
  std::size_t got = 0;
  for (;;) {
    if (got == out.bytes.size()) {
      if (got >= wanted) break;
      out.bytes.resize(std::min(wanted, got + 4096));  // the file grew: read on up to the bound
    }
    const ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.fault = OutsideFileFault::Unreadable;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.bytes.resize(got);
  if (out.fault == OutsideFileFault::None && overlong == Overlong::Refuse && got > maxBytes)
    out.fault = OutsideFileFault::TooLong;
  if (out.fault != OutsideFileFault::None) out.bytes.clear();
  return out;
}

const char* OutsideFileFaultText(OutsideFileFault fault) {
  switch (fault) {
    case OutsideFileFault::None:
      return "read";
    case OutsideFileFault::Missing:
      return "no such file";
    case OutsideFileFault::NotAFile:
      return "not a regular file";
    case OutsideFileFault::TooLong:
      return "too long";
    case OutsideFileFault::Unreadable:
      return "cannot be read";
  }
  return "cannot be read";
}

}  // namespace lwk
