// Reading and answering modal windows from a test. A ModalScript holds the
// answers for the modal forms (message boxes included) and file dialogs that
// the code under test will open, in order. A modal form with no answer left
// is cancelled and recorded, so that a test never hangs.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

namespace vcl {
class TForm;
class TOpenDialog;
}  // namespace vcl

namespace vcl::testing {

class ModalScript {
 public:
  using FormAnswer = std::function<void(TForm& form)>;
  using FileAnswer = std::function<std::optional<QString>(TOpenDialog& dialog)>;

  ModalScript();
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // The next modal form gets this answer (it runs inside the form's loop).
  ModalScript& Then(FormAnswer answer);
  // The next modal form is answered by setting its ModalResult.
  ModalScript& ThenResult(int modalResult);
  // The next file dialog returns this path (nothing: the user cancelled).
  ModalScript& ThenFile(std::optional<QString> path);
  ModalScript& ThenFile(FileAnswer answer);

  // Captions of the modal forms seen so far, in order.
  const QStringList& Seen() const { return seen_; }
  // Captions of the modal forms that found no answer (they were cancelled).
  const QStringList& Unexpected() const { return unexpected_; }
  // Answers not used yet.
  int Pending() const { return static_cast<int>(forms_.size() + files_.size()); }

 private:
  void OnModal(TForm& form);
  std::optional<QString> OnFile(TOpenDialog& dialog);

  std::deque<FormAnswer> forms_;
  std::deque<FileAnswer> files_;
  QStringList seen_;
  QStringList unexpected_;
};

// The text of a box shown by Application->MessageBox.
QString MessageBoxText(TForm& box);

}  // namespace vcl::testing
