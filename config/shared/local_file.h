// The local files of the device-file transfers, opened as the user chose
// them: an image or settings file read in blocks, and a settings copy that
// appears under its name only when it is complete.
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <span>

namespace config {

// Whether the path names a folder as well as a file (it holds a '/'); the
// dialogs give such paths, a bare typed name does not.
bool PathHasDirectory(const QString& path);

class LocalFileReader {
 public:
  // False when the file cannot be opened for reading.
  bool Open(const QString& path);
  bool IsOpen() const { return file_.isOpen(); }
  // The length in bytes when it was opened.
  uint64_t Size() const { return size_; }
  // Reads exactly data.size() bytes from the offset; false when the file no
  // longer holds them.
  bool ReadAt(uint64_t offset, std::span<uint8_t> data);
  void Close() { file_.close(); }

 private:
  QFile file_;
  uint64_t size_ = 0;
};

// Writes into a temporary file beside the chosen one; Commit gives it the
// chosen name. Without a Commit (a failed copy) the chosen file is left as
// it was.
class LocalFileWriter {
 public:
  // False when the folder takes no new file.
  bool Open(const QString& path);
  // Writes the bytes at the offset; a gap after what was written so far is
  // filled with zero bytes.
  bool WriteAt(uint64_t offset, std::span<const uint8_t> data);
  bool Commit();
  void Discard() { file_.cancelWriting(); }

 private:
  QSaveFile file_;
  uint64_t end_ = 0;
  bool failed_ = false;
};

}  // namespace config
