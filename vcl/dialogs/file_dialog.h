// File dialogs: TOpenDialog and TSaveDialog. Filter takes the window
// library's "desc|pattern|desc|pattern" form and matches without regard to
// letter case; the save dialog asks before it overwrites a file. Execute
// runs the dialog in a nested message loop (timers keep running) and returns
// true when the user chose a file, whose full path is then FileName.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "vcl/core/component.h"

namespace vcl {

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* owner);

  const QString& Filter() const { return filter_; }
  void SetFilter(const QString& filter) { filter_ = filter; }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& name) { fileName_ = name; }
  const QString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const QString& ext) { defaultExt_ = ext; }
  const QString& InitialDir() const { return initialDir_; }
  void SetInitialDir(const QString& dir) { initialDir_ = dir; }
  const QString& Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }

  bool Execute();
  virtual bool IsSave() const { return false; }

 private:
  QString filter_;
  int filterIndex_ = 1;
  QString fileName_;
  QString defaultExt_;
  QString initialDir_;
  QString title_;
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;
  bool IsSave() const override { return true; }
};

// Tests answer file dialogs here: the provider returns the chosen path, or
// nothing for Cancel, instead of a dialog being shown.
using FileDialogProvider = std::function<std::optional<QString>(TOpenDialog& dialog)>;
void SetFileDialogProvider(FileDialogProvider provider);

}  // namespace vcl
