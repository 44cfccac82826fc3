// A list of strings owned by a control (combo items, radio items, sub-items):
// every change is reported to the owner, which mirrors it into its widget.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vcl {

class TStrings {
 public:
  enum class Change { Cleared, Added, Removed, Replaced, Reset };
  using Observer = std::function<void(Change change, int index)>;

  TStrings() = default;
  explicit TStrings(Observer observer) : observer_(std::move(observer)) {}
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  const QString& Strings(int index) const { return items_.at(index); }
  const QString& operator[](int index) const { return items_.at(index); }
  void SetStrings(int index, const QString& text);
  int Add(const QString& text);
  void Delete(int index);
  void Clear();
  // Replaces the whole list (one Reset notice).
  void Assign(const QStringList& items);
  int IndexOf(const QString& text) const;
  const QStringList& List() const { return items_; }

 private:
  void Notify(Change change, int index) const;

  QStringList items_;
  Observer observer_;
};

}  // namespace vcl
