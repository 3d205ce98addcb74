#pragma once
// Files that are not files, put where the game expects one of its own: a
// FIFO nobody writes to, a link to /dev/zero, a folder. A reader that opened
// such a FIFO the blocking way would wait for good; FifoUnblocker lets it go
// after a few seconds, so a test of a reader that regressed fails instead of
// hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lwk::test {

enum class OddKind { Fifo, LinkToZero, Folder };

inline constexpr OddKind kOddKinds[] = {OddKind::Fifo, OddKind::LinkToZero, OddKind::Folder};

inline const char* OddKindName(OddKind kind) {
  switch (kind) {
    case OddKind::Fifo:
      return "a FIFO";
    case OddKind::LinkToZero:
      return "a link to /dev/zero";
    case OddKind::Folder:
      return "a folder";
  }
  return "?";
}

// Replaces whatever is at path with the odd file; false when it cannot.
inline bool MakeOddFile(const std::string& path, OddKind kind) {
  const QString p = QString::fromStdString(path);
  if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
    QDir(p).removeRecursively();
  else
    QFile::remove(p);
  switch (kind) {
    case OddKind::Fifo:
      return ::mkfifo(path.c_str(), 0644) == 0;
    case OddKind::LinkToZero:
      return ::symlink("/dev/zero", path.c_str()) == 0;
    case OddKind::Folder:
      return QDir().mkdir(p);
  }
  return false;
}

// While it lives, every FIFO of the list that a reader is still blocked on
// after the grace time is opened for writing and closed again: the reader
// sees the end of the file and goes on. fired() tells that it had to.
class FifoUnblocker {
 public:
  explicit FifoUnblocker(std::vector<std::string> fifos, std::chrono::seconds grace = std::chrono::seconds(5))
      : fifos_(std::move(fifos)), thread_([this, grace] { run(grace); }) {}
  FifoUnblocker(const FifoUnblocker&) = delete;
  FifoUnblocker& operator=(const FifoUnblocker&) = delete;
  ~FifoUnblocker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  bool fired() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fired_;
  }

 private:
  void run(std::chrono::seconds grace) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, grace, [this] { return stop_; })) return;
    while (!stop_) {
      for (const std::string& fifo : fifos_) {
        // Succeeds only while someone has the FIFO open for reading.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          fired_ = true;
          ::close(fd);
        }
      }
      wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; });
    }
  }

  std::vector<std::string> fifos_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool fired_ = false;
  std::thread thread_;
};

}  // namespace lwk::test
