/*
 * Runs a file dialog, or asks an installed provider in its place, and keeps the chosen path in
 * fileName_. Execute builds a new QFileDialog on each call from the fields set beforehand, then
 * turns the message loop until the dialog closes. On Cancel it returns false and leaves fileName_
 * as it was.
 */
#include "vcl/dialogs/file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "vcl/dialogs/file_filter.h"
#include "vcl/forms/application.h"

namespace vcl {
namespace {
FileDialogProvider& Provider() {
  static FileDialogProvider provider;
  return provider;
}

// The extension is added only to a name that has none, as the window library does.
QString WithDefaultExt(const QString& path, const QString& ext) {
  // "setup" with "cfg" becomes "setup.cfg"; "setup.txt" stays as it is.
  if (ext.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + '.' + ext;
}
}  // namespace

void SetFileDialogProvider(FileDialogProvider provider) {
  Provider() = std::move(provider);
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

bool TOpenDialog::Execute() {
  if (Provider()) {
    const std::optional<QString> chosen = Provider()(*this);
    if (!chosen) return false;
    fileName_ = IsSave() ? WithDefaultExt(*chosen, defaultExt_) : *chosen;
    return true;
  }
  QFileDialog dialog;
  dialog.setWindowTitle(title_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(IsSave() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const std::string& filter : VclFilterToQtNameFilters(filter_.toStdString())) {
    filters.append(QString::fromStdString(filter));
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex_ counts from 1 and Qt's list from 0: with 3 filters, 2 selects entry 1 and 9 is
    // held to entry 2. The clamp needs the non-empty list checked above.
    const int index = std::clamp(filterIndex_, 1, static_cast<int>(filters.size())) - 1;
    dialog.selectNameFilter(filters.at(index));
  }
  if (!defaultExt_.isEmpty()) dialog.setDefaultSuffix(defaultExt_);
  const QFileInfo current(fileName_);
  if (!initialDir_.isEmpty()) {
    dialog.setDirectory(initialDir_);
  } else if (current.isAbsolute()) {
    dialog.setDirectory(current.absolutePath());
  }
  if (!fileName_.isEmpty()) dialog.selectFile(current.fileName());

  dialog.setModal(true);
  // open() returns at once; the loop below does the waiting.
  dialog.open();
  // The raised depth makes AfterMessages hold back form releases while this call is on the stack.
  if (Application != nullptr) Application->EnterModalLoop();
  while (dialog.isVisible() && (Application == nullptr || !Application->Terminated())) {
    if (Application != nullptr) {
      Application->HandleMessage();
    } else {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  if (Application != nullptr) Application->LeaveModalLoop();
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = dialog.selectedFiles().first();
  return true;
}

}  // namespace vcl
