// Menus: TMenuItem (caption, shortcut, enabled, visible, checked, sub-items),
// the form's TMainMenu (a menu bar above the client area) and TPopupMenu.
// A caption "-" makes a separator, which still answers its shortcut.
#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "vcl/core/component.h"
#include "vcl/core/events.h"

class QAction;
class QMenu;
class QWidget;

namespace vcl {

class TForm;
class TMenu;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  const QKeySequence& ShortCut() const { return shortCut_; }
  void SetShortCut(const QKeySequence& shortCut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool autoCheck);

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }
  bool IsLine() const { return caption_ == QLatin1String("-"); }

  // As a click by the user: AutoCheck toggles Checked, then OnClick.
  void Click();
  TNotifyEvent OnClick;

  // The Qt action that shows this item; its menu holds the sub-items.
  QAction* Action() const { return action_.get(); }
  QMenu* SubMenu() const { return subMenu_.get(); }

 private:
  friend class TMenu;
  friend class TMainMenu;
  void Triggered();
  void Rebuild();
  void UpdateAction();
  void ForEachAction(const std::function<void(QAction*)>& visit);
  // The menu this item belongs to, through its parents.
  TMenu* OwningMenu() const;

  QString caption_;
  QKeySequence shortCut_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  bool autoCheck_ = false;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on the root item only
  std::vector<TMenuItem*> items_;
  std::unique_ptr<QAction> action_;
  std::unique_ptr<QMenu> subMenu_;
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  // The invisible root item; the menu's items are its sub-items.
  TMenuItem* Items() const { return root_.get(); }
  // The menu changed its structure or an item its look.
  virtual void Changed() {}

 private:
  std::unique_ptr<TMenuItem> root_;
};

class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  // Called by TForm::SetMenu.
  void AttachTo(TForm* form, QWidget* window);
  void DetachFrom(TForm* form);
  QMenuBar* BarWidget() const { return bar_.data(); }
  int BarHeight() const;
  void Changed() override;

 private:
  TForm* form_ = nullptr;
  QPointer<QWidget> window_;
  QPointer<QMenuBar> bar_;
};

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* owner);

  // Shows the menu at the screen point and returns when it has closed; the
  // chosen item's OnClick has run by then.
  void Popup(int x, int y);
  TNotifyEvent OnPopup;
};

// Tests answer popup menus here: the hook returns the item to click (or
// nullptr for none) instead of the menu being shown.
using PopupHook = std::function<TMenuItem*(TPopupMenu& menu)>;
void SetPopupHook(PopupHook hook);

// A shortcut from its stored form: text ("Ctrl+Shift+M") or the window
// library's number (Ctrl 0x4000, Shift 0x2000, Alt 0x8000 plus a key code).
QKeySequence ShortCutFromText(const QString& text);

}  // namespace vcl
