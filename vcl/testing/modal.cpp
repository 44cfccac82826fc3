/*
 * Answers modal forms and file dialogs from two separate queues, each in its own order. The
 * constructor installs the hooks and the destructor removes them, so the script must outlive the
 * code it answers for.
 */
#include "vcl/testing/modal.h"

#include "vcl/controls/label.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/forms/form.h"

namespace vcl::testing {

ModalScript::ModalScript() {
  SetModalHook([this](TForm& form) { OnModal(form); });
  SetFileDialogProvider([this](TOpenDialog& dialog) { return OnFile(dialog); });
}

ModalScript::~ModalScript() {
  SetModalHook(nullptr);
  SetFileDialogProvider(nullptr);
}

ModalScript& ModalScript::Then(FormAnswer answer) {
  forms_.push_back(std::move(answer));
  return *this;
}

ModalScript& ModalScript::ThenResult(int modalResult) {
  return Then([modalResult](TForm& form) { form.SetModalResult(modalResult); });
}

ModalScript& ModalScript::ThenFile(std::optional<QString> path) {
  return ThenFile([path](TOpenDialog&) { return path; });
}

ModalScript& ModalScript::ThenFile(FileAnswer answer) {
  files_.push_back(std::move(answer));
  return *this;
}

void ModalScript::OnModal(TForm& form) {
  // File dialogs add their titles to the same list, so it shows the order across both kinds.
  seen_.append(form.Caption());
  if (forms_.empty()) {
    unexpected_.append(form.Caption());
    form.SetModalResult(mrCancel);
    return;
  }
  // The answer leaves the queue before it runs, because it may open another modal form, which must
  // get the next answer.
  FormAnswer answer = std::move(forms_.front());
  forms_.pop_front();
  answer(form);
}

std::optional<QString> ModalScript::OnFile(TOpenDialog& dialog) {
  seen_.append(dialog.Title());
  if (files_.empty()) {
    unexpected_.append(dialog.Title());
    return std::nullopt;
  }
  FileAnswer answer = std::move(files_.front());
  files_.pop_front();
  return answer(dialog);
}

QString MessageBoxText(TForm& box) {
  // A form without a label of that name gives an empty string.
  auto* label = dynamic_cast<TLabel*>(box.FindComponent(QStringLiteral("Message")));
  return label != nullptr ? label->Caption() : QString();
}

}  // namespace vcl::testing
