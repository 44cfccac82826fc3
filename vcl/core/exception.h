// The library's exception classes. Handlers may throw them; the message loop
// catches whatever escapes a handler and shows it (TApplication).
#pragma once

#include <QString>
#include <stdexcept>

namespace vcl {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// An operation that the object's state does not allow.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A file that could not be opened or read.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A stored form description that does not fit the classes it names.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vcl
