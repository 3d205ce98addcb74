/*
 * Loads the unzip library at run time and drives it. LoadUnzDll looks for the library beside the
 * setup program, then on the loader's search path, and keeps its handle and two entry points in
 * file-wide state that every TUnzipper shares. List reads the archive's local headers itself to
 * fill ZipContents_, without using the library. Extract builds a parameter block from the archive
 * name and FSpecArgs, then calls the library with the extraction folder as the current folder.
 * UnzipperCallback passes the library's reports on to OnProgress and OnMessage.
 */
#include "setup/Unzipper.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "shell/OutsideFile.h"

namespace lwk::setup {

namespace {

// The library and its two entry points, one per process.
void* LibraryHandle = nullptr;
// Stays null after a failed symbol lookup even while the library stays loaded, and Extract then
// calls nothing.
UnzDllExecFn ExecEntry = nullptr;
GetUnzDllVersionFn VersionEntry = nullptr;
// Empty means the running program's folder; SetLibraryFolder must set it before LoadUnzDll to take
// effect.
QString LibraryFolder;

// The ZIP local header, central directory header and end-of-central-directory signatures, compared
// with Le32 of the four bytes read.
constexpr uint32_t kLocalHeader = 0x04034B50;
constexpr uint32_t kCentralHeader = 0x02014B50;
constexpr uint32_t kEndOfCentral = 0x06054B50;
// How far into a file the first local header is looked for.
constexpr int kSignatureSearchLimit = 60000;
// The archive name and each file specification travel in buffers of at
// least this size.
constexpr size_t kNameBufferSize = 256;

// Little-endian reads, as ZIP stores its numbers: bytes 0x34 0x12 give 0x1234.
uint16_t Le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Reads bytes one by one until "PK" 3 4 has been read. False on a short read
// or when more than 60000 bytes were looked at without finding a "P" that
// starts the signature.
bool FindFirstLocalHeader(QFile& file) {
  int examined = 0;
  int matched = 0;  // bytes of the signature matched so far
  static const char kSignature[4] = {'P', 'K', 3, 4};
  char byte = 0;
  while (matched < 4) {
    if (!file.getChar(&byte)) return false;
    // Only bytes read with no partial match count toward the limit. For the bytes x, P, K, 3, 4: x
    // is examined first, P is examined second and sets matched to 1, and K, 3 and 4 raise it to 4.
    // The file is then positioned just after the signature, where List reads the header.
    if (matched == 0 || (byte == 'P' && byte != kSignature[matched])) {
      // A "P" that breaks a partial match may start the signature itself.
      if (++examined > kSignatureSearchLimit) return false;
      matched = byte == 'P' ? 1 : 0;
    } else if (byte == kSignature[matched]) {
      ++matched;
    } else {
      matched = 0;
    }
  }
  return true;
}

}  // namespace

TUnzipper::TUnzipper() = default;

TUnzipper::~TUnzipper() = default;

void TUnzipper::SetLibraryFolder(const QString& folder) {
  LibraryFolder = folder;
}

bool TUnzipper::UnzDllLoaded() {
  return LibraryHandle != nullptr;
}

// Without an owner's ShowMessage handler, the text goes to Qt's warning log.
void TUnzipper::Show(const QString& text) {
  if (ShowMessage) {
    ShowMessage(text);
  } else {
    qWarning("%s", qUtf8Printable(text));
  }
}

void TUnzipper::LoadUnzDll() {
  // A second call is a no-op while a handle is held, so the form's load and Extract share a single
  // load.
  if (LibraryHandle != nullptr) return;
  const QString folder = LibraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : LibraryFolder;
  const QString besideSetup = QDir(folder).filePath(QStringLiteral(UNZ_LIBRARY_NAME));
  // RTLD_NOW resolves all the library's symbols here, so a broken library fails to load instead of
  // failing at the first call; RTLD_LOCAL keeps its symbols out of later lookups.
  void* handle = dlopen(QFile::encodeName(besideSetup).constData(), RTLD_NOW | RTLD_LOCAL);
  // A bare name makes dlopen search the system's usual library folders.
  if (handle == nullptr) handle = dlopen(UNZ_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    Show(QStringLiteral(UNZ_LIBRARY_NAME " not found"));
    return;
  }
  // The handle is kept even if an entry point below is missing, so UnzDllLoaded reports true and
  // UnloadUnzDll still closes it.
  LibraryHandle = handle;
  if (Verbose) Show(QStringLiteral("UNZ DLL Loaded"));
  ExecEntry = reinterpret_cast<UnzDllExecFn>(dlsym(handle, "UnzDllExec"));
  if (ExecEntry == nullptr) Show(QStringLiteral("UnzDllExec function not found in " UNZ_LIBRARY_NAME));
  VersionEntry = reinterpret_cast<GetUnzDllVersionFn>(dlsym(handle, "GetUnzDllVersion"));
  if (VersionEntry == nullptr) Show(QStringLiteral("GetZipDllVersion function not found in " UNZ_LIBRARY_NAME));
}

void TUnzipper::UnloadUnzDll() {
  if (LibraryHandle == nullptr) return;
  dlclose(LibraryHandle);
  // The entry points are cleared with the handle, since they point into the closed library.
  LibraryHandle = nullptr;
  ExecEntry = nullptr;
  VersionEntry = nullptr;
}

void TUnzipper::SetZipFilename(const QString& name) {
  ZipFilename_ = name;
  // Setting a name lists the archive at once, so this throws EZipError whenever List does.
  List();
}

void TUnzipper::List() {
  // Cleared first, so no listing mixes with the previous archive's entries; entries read before a
  // later error stay in the list.
  ZipContents_.clear();
  // No archive, or a folder, FIFO or device in its place: nothing to list.
  // An archive that cannot be read, or is far too large, is an error.
  OutsideFileFault fault = OutsideFileFault::Missing;
  // An empty name counts as missing and opens nothing; the open refuses files longer than
  // UNZ_ARCHIVE_MAX_BYTES.
  const int fd = ZipFilename_.isEmpty() ? -1
                                        : OpenOutsideFile(QFile::encodeName(ZipFilename_).toStdString(),
                                                          UNZ_ARCHIVE_MAX_BYTES, Overlong::Refuse, fault);
  if (fd < 0) {
    // Only a missing name or a non-regular file yields an empty list; any other fault throws.
    if (fault != OutsideFileFault::Missing && fault != OutsideFileFault::NotAFile)
      throw EZipError("Error reading Zip File");
    // OnDirUpdate fires on every return that does not throw, even when nothing was listed.
    if (OnDirUpdate) OnDirUpdate(this);
    return;
  }
  QFile file;
  // AutoCloseHandle makes the QFile close fd, also when a throw below destroys it; fd is closed by
  // hand only when this open fails.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw EZipError("Error reading Zip File");
  }
  const qint64 fileSize = file.size();
  if (!FindFirstLocalHeader(file)) {
    Show(QStringLiteral("No valid zip entries found"));
    file.close();
    if (OnDirUpdate) OnDirUpdate(this);
    return;
  }
  // Starts as a local header because FindFirstLocalHeader has already consumed that signature.
  uint32_t signature = kLocalHeader;
  for (;;) {
    if (signature == kLocalHeader) {
      unsigned char header[26];
      // The 26 bytes after the signature hold the version, flag, method, time and date (2 bytes
      // each), the CRC and both sizes (4 bytes each), then the name and extra-field lengths (2
      // bytes each).
      if (file.read(reinterpret_cast<char*>(header), sizeof header) != sizeof header) {
        throw EZipError("Error 2 reading Zip file");
      }
      ZipDirEntry entry;
      entry.Version = Le16(header);
      entry.Flag = Le16(header + 2);
      entry.CompressionMethod = Le16(header + 4);
      entry.Time = Le16(header + 6);
      entry.Date = Le16(header + 8);
      entry.CRC32 = Le32(header + 10);
      entry.CompressedSize = Le32(header + 14);
      entry.UncompressedSize = Le32(header + 18);
      entry.FileNameLength = Le16(header + 22);
      entry.ExtraFieldLength = Le16(header + 24);
      const QByteArray name = file.read(entry.FileNameLength);
      if (name.size() != entry.FileNameLength) throw EZipError("Error 2 reading Zip file");
      entry.FileName = QString::fromUtf8(name);
      const qint64 extraLength = entry.ExtraFieldLength;
      const qint64 compressedSize = entry.CompressedSize;
      // The entry is recorded before its sizes are checked, so an entry that fails the checks
      // below still appears in ZipContents_.
      ZipContents_.push_back(std::move(entry));
      const qint64 position = file.pos();
      // The entry's data must end at least 22 bytes before the end of the file. With position 100,
      // extra 10 and compressed size 900 in a 1000-byte file, 1010 > 978, so this throws.
      if (position + extraLength + compressedSize > fileSize - 22) throw EZipError("Error 3 reading Zip file");
      // Each seek throws its own numbered error, so a report shows which step failed.
      if (!file.seek(position + extraLength)) throw EZipError("Error 4 reading Zip file");
      if (!file.seek(position + extraLength + compressedSize)) throw EZipError("Error 5 reading Zip file");
    } else if (signature == kCentralHeader || signature == kEndOfCentral) {
      // The central directory or its end closes the listing; any other signature is read past four
      // bytes at a time until one of the three turns up or a short read throws.
      break;
    }
    unsigned char bytes[4];
    // A short read here throws instead of ending the listing, even right after the last entry.
    if (file.read(reinterpret_cast<char*>(bytes), 4) != 4) throw EZipError("Error reading Zip File");
    signature = Le32(bytes);
  }
  file.close();
  if (OnDirUpdate) OnDirUpdate(this);
}

void TUnzipper::FillParams() {
  // Each name goes into a zero-filled buffer one byte longer than its encoded bytes and never
  // under 256 bytes, so it always ends with a zero: a 300-byte path gets 301 bytes, a 10-byte
  // pattern gets 256.
  auto buffer = [](const QString& text) {
    const QByteArray bytes = QFile::encodeName(text);
    // Whole paths always fit: a buffer grows past 256 bytes rather than
    // cutting a long path and opening the wrong file.
    std::vector<char> b(std::max(kNameBufferSize, static_cast<size_t>(bytes.size()) + 1), '\0');
    std::memcpy(b.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    return b;
  };
  ArchiveBuffer_ = buffer(ZipFilename_);
  SpecBuffers_.clear();
  SpecPointers_.clear();
  for (const QString& pattern : FSpecArgs) SpecBuffers_.push_back(buffer(pattern));
  // The pointers are taken once every buffer is in place; they stay valid until ReleaseParams or
  // the next FillParams clears the buffers.
  for (auto& b : SpecBuffers_) SpecPointers_.push_back(b.data());

  // Reset first, so no field keeps a value from an earlier call.
  Params_ = UnzParams{};
  Params_.handle = nullptr;
  // The library hands this back as record->caller, which is how UnzipperCallback finds the object.
  Params_.caller = this;
  Params_.version = UNZ_INTERFACE_VERSION;
  Params_.callback = &TUnzipper::UnzipperCallback;
  Params_.verbose = Verbose ? 1 : 0;
  Params_.one = 1;
  Params_.trace = (Trace || Verbose) ? 1 : 0;
  Params_.update = (ExtrOptions & ExtrUpdate) ? 1 : 0;
  // Update wins over freshen: with both options set, only update is passed.
  Params_.freshen = ((ExtrOptions & ExtrFreshen) && !(ExtrOptions & ExtrUpdate)) ? 1 : 0;
  Params_.dirNames = (ExtrOptions & ExtrDirNames) ? 1 : 0;
  Params_.overwrite = (ExtrOptions & ExtrOverWrite) ? 1 : 0;
  Params_.specCount = static_cast<int32_t>(SpecPointers_.size());
  Params_.archiveName = ArchiveBuffer_.data();
  Params_.seven = 7;
  // With no specifications the library gets a null array and a count of zero.
  Params_.specs = SpecPointers_.empty() ? nullptr : SpecPointers_.data();
}

void TUnzipper::ReleaseParams() {
  // Afterwards Params_ keeps no pointers into the released buffers.
  ArchiveBuffer_.clear();
  SpecBuffers_.clear();
  SpecPointers_.clear();
  Params_.archiveName = nullptr;
  Params_.specs = nullptr;
  Params_.specCount = 0;
}

void TUnzipper::Extract() {
  // The form processes window events during the library call, so a second Extract started
  // meanwhile returns at once.
  if (Busy_) return;
  Busy_ = true;
  Cancel = false;
  SuccessCnt_ = 0;
  // A library that was not loaded before this call is loaded for it and unloaded at the end; one
  // the owner loaded stays loaded.
  const bool loadedHere = !UnzDllLoaded();
  if (loadedHere) LoadUnzDll();
  if (ExecEntry != nullptr) {
    FillParams();
    // The library runs with ExtrBaseDir as the process's current folder, and the previous folder
    // is restored after the call; an empty ExtrBaseDir keeps the current folder.
    const QString previous = QDir::currentPath();
    if (!ExtrBaseDir.isEmpty() && !QDir::setCurrent(ExtrBaseDir)) {
      // If the folder cannot be entered, nothing is extracted and SuccessCnt_ stays 0.
      Show(QStringLiteral("Unable to open the folder ") + ExtrBaseDir);
    } else {
      try {
        SuccessCnt_ = ExecEntry(&Params_);
      } catch (...) {
        // A C++ exception from the library ends the run with SuccessCnt_ still 0.
        Show(QStringLiteral("Fatal DLL Error: abort exception"));
      }
      QDir::setCurrent(previous);
    }
  }
  // Specifications are used once: the next Extract starts with an empty FSpecArgs.
  FSpecArgs.clear();
  ReleaseParams();
  if (loadedHere) UnloadUnzDll();
  // Cancel is cleared at both ends, so a cancel asked for during this run does not stop the next
  // one.
  Cancel = false;
  Busy_ = false;
}

// Called by the library for each report; returning 1 asks it to stop, 0 to go on.
int32_t TUnzipper::UnzipperCallback(UnzCallbackRecord* record) {
  auto* self = static_cast<TUnzipper*>(record->caller);
  // A record with no caller is answered with 0, so the run goes on.
  if (self == nullptr) return 0;
  try {
    switch (record->action) {
      case UNZ_ACTION_NEW_FILE:
        if (self->OnProgress) {
          self->OnProgress(self, NewFile, QFile::decodeName(record->text), record->fileSize);
        }
        break;
      case UNZ_ACTION_PROGRESS:
        // These reports pass a single space as the name and 0 as the size.
        if (self->OnProgress) self->OnProgress(self, ProgressUpdate, QStringLiteral(" "), 0);
        break;
      case UNZ_ACTION_END_BATCH:
        if (self->OnProgress) self->OnProgress(self, EndOfBatch, QStringLiteral(" "), 0);
        break;
      case UNZ_ACTION_MESSAGE:
        if (self->OnMessage) {
          QString text = QString::fromUtf8(record->text);
          // At most two trailing line breaks are cut: "Done\r\n" becomes "Done", while
          // "Done\n\n\n" keeps one.
          for (int i = 0; i < 2 && !text.isEmpty() && (text.endsWith('\r') || text.endsWith('\n')); ++i) {
            text.chop(1);
          }
          self->OnMessage(self, record->errorCode, text);
        }
        break;
      default:
        break;
    }
  } catch (...) {
    // An owner's handler that fails stops the batch rather than unwinding
    // through the library.
    return 1;
  }
  // A Cancel set by a handler during this report stops the library at once.
  return self->Cancel ? 1 : 0;
}

}  // namespace lwk::setup
