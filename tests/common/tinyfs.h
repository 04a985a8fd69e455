#pragma once
// Real full and read-only filesystems for the tests of failed writes.
#include <QString>
#include <string>

namespace testkit {

// A tmpfs of `bytes` mounted on a fresh temporary directory for as long as
// the object lives. It needs the right to mount: the super-user (the CI runs
// the tests as root), else a user and mount namespace of the test process's
// own where the kernel allows them. When neither is allowed, mounted() is
// false and why() says so, for GTEST_SKIP.
class TinyFs {
 public:
  explicit TinyFs(qint64 bytes);
  ~TinyFs();
  TinyFs(const TinyFs&) = delete;
  TinyFs& operator=(const TinyFs&) = delete;

  bool mounted() const { return mounted_; }
  const QString& why() const { return why_; }
  QString path() const { return dir_; }
  QString file(const QString& name) const { return dir_ + QLatin1Char('/') + name; }
  // Fills every free byte with the file "filler"; false (and a test failure)
  // when space is still free after it.
  bool fill();
  // Frees the filler's space again.
  void freeSpace();
  // Remounts read-only (the super-user cannot write there either) or back.
  bool setReadOnly(bool readOnly);

 private:
  QString dir_;
  QString why_;
  qint64 bytes_;
  bool mounted_ = false;
};

// What a folder holds, hidden files too, sorted: "a | b" (as a standard
// string, so a failed comparison shows the names).
std::string folderEntries(const QString& dir);

// While it lives, no file of the process may grow beyond `bytes`: a write
// past it fails with EFBIG ("File too large"), as a full disk fails a write,
// on any filesystem and without privileges. It fails so because the test
// main ignores SIGXFSZ as the program's start does (kit::ignoreWriteSignals);
// without that the signal would end the run.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(qint64 bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_ = 0;
};

}  // namespace testkit
