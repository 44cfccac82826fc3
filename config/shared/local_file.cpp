/*
 * Reads a local file by offset and writes one strictly forward through a temporary file. The
 * writer tracks the end of its output and remembers a failed write, which blocks later writes and
 * the commit.
 */
#include "config/shared/local_file.h"

#include <QByteArray>

namespace config {

bool PathHasDirectory(const QString& path) {
  return path.contains(QChar('/'));
}

bool LocalFileReader::Open(const QString& path) {
  // An open QFile cannot be opened again, so closing first lets one reader serve several files in
  // turn.
  file_.close();
  file_.setFileName(path);
  if (!file_.open(QIODevice::ReadOnly)) return false;
  size_ = static_cast<uint64_t>(file_.size());
  return true;
}

bool LocalFileReader::ReadAt(uint64_t offset, std::span<uint8_t> data) {
  if (!file_.isOpen() || !file_.seek(static_cast<qint64>(offset))) return false;
  const qint64 wanted = static_cast<qint64>(data.size());
  return file_.read(reinterpret_cast<char*>(data.data()), wanted) == wanted;
}

bool LocalFileWriter::Open(const QString& path) {
  file_.setFileName(path);
  end_ = 0;
  failed_ = false;
  return file_.open(QIODevice::WriteOnly);
}

bool LocalFileWriter::WriteAt(uint64_t offset, std::span<const uint8_t> data) {
  // Offsets below end_ are refused: bytes already written are not rewritten.
  if (failed_ || !file_.isOpen() || offset < end_) return false;
  // With end_ at 1024, a write at 2048 first adds 1024 zero bytes, then the data; a short write of
  // either counts as failure.
  const bool written =
      (offset == end_ || file_.write(QByteArray(static_cast<qsizetype>(offset - end_), '\0')) ==
                             static_cast<qint64>(offset - end_)) &&
      file_.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size())) ==
          static_cast<qint64>(data.size());
  if (!written) {
    failed_ = true;
    return false;
  }
  end_ = offset + data.size();
  return true;
}

bool LocalFileWriter::Commit() {
  // A full disk may take fewer bytes than were written: the file on disk
  // must hold all of them.
  if (failed_ || !file_.isOpen() || !file_.flush() || static_cast<uint64_t>(file_.size()) != end_) {
    file_.cancelWriting();
    return false;
  }
  return file_.commit();
}

}  // namespace config
