/*
 * Mirrors a tree of menu items into Qt actions and menus. A setter stores its value and passes it
 * to the item's action; a change of structure rebuilds the parent's QMenu, then climbs to the root
 * item to call Changed on the menu, where a main menu refills its bar. Clicks come back through
 * Triggered, or through Click when the popup hook chose the item. Items are linked by plain
 * pointers and not owned by their parent, so both destructors unlink them.
 */
#include "vcl/menus/menu.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "vcl/core/dispatch.h"
#include "vcl/forms/application.h"
#include "vcl/forms/form.h"

namespace vcl {
namespace {
PopupHook& Hook() {
  static PopupHook hook;
  return hook;
}
}  // namespace

void SetPopupHook(PopupHook hook) {
  Hook() = std::move(hook);
}

QKeySequence ShortCutFromText(const QString& text) {
  bool numeric = false;
  const int value = text.toInt(&numeric);
  if (!numeric) return QKeySequence::fromString(text, QKeySequence::PortableText);
  // Zero is the stored form of no shortcut.
  if (value == 0) return {};
  int key = value & 0xFF;
  int qtKey = key;
  // The codes 0x70 to 0x87 become F1 to F24; letter codes already equal Qt's. So 16461, which is
  // 0x404D, gives Ctrl+M, and 32883, which is 0x8073, gives Alt+F4.
  if (key >= 0x70 && key <= 0x87) qtKey = Qt::Key_F1 + (key - 0x70);
  int modifiers = 0;
  if (value & 0x2000) modifiers |= Qt::SHIFT;
  if (value & 0x4000) modifiers |= Qt::CTRL;
  if (value & 0x8000) modifiers |= Qt::ALT;
  return QKeySequence(qtKey | modifiers);
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(std::make_unique<QAction>()) {
  action_->setShortcutContext(Qt::WindowShortcut);
  // The action is also the context object, so the connection ends with it and the captured item
  // cannot be called after its action is gone.
  QObject::connect(action_.get(), &QAction::triggered, action_.get(),
                   [this] { RunHandler(this, [this] { Triggered(); }); });
}

TMenuItem::~TMenuItem() {
  BeforeDestruction();
  // Sub-items may outlive this item, so their parent pointers are cleared before it goes.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_ != nullptr) parent_->Remove(this);
}

void TMenuItem::SetCaption(const QString& caption) {
  caption_ = caption;
  UpdateAction();
}

void TMenuItem::SetShortCut(const QKeySequence& shortCut) {
  shortCut_ = shortCut;
  action_->setShortcut(shortCut);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  action_->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  action_->setVisible(visible);
  if (TMenu* menu = OwningMenu()) menu->Changed();
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  UpdateAction();
}

void TMenuItem::SetAutoCheck(bool autoCheck) {
  autoCheck_ = autoCheck;
  UpdateAction();
}

void TMenuItem::UpdateAction() {
  action_->setSeparator(IsLine());
  action_->setText(caption_);
  // Qt shows a mark only on a checkable action, so a checked item needs this even without
  // AutoCheck.
  action_->setCheckable(checked_ || autoCheck_);
  action_->setChecked(checked_);
  if (subMenu_ != nullptr) subMenu_->setTitle(caption_);
}

void TMenuItem::Add(TMenuItem* item) {
  // Leaving the old parent first keeps an item in one list at a time. Adding it again to the same
  // parent moves it to the end.
  if (item->parent_ != nullptr) item->parent_->Remove(item);
  item->parent_ = this;
  items_.push_back(item);
  Rebuild();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  Rebuild();
}

void TMenuItem::Rebuild() {
  if (items_.empty()) {
    if (subMenu_ != nullptr) {
      // The action lets go of the menu before the menu is destroyed. An item has a QMenu only
      // while it has sub-items.
      action_->setMenu(static_cast<QMenu*>(nullptr));
      subMenu_.reset();
    }
  } else {
    if (subMenu_ == nullptr) {
      subMenu_ = std::make_unique<QMenu>();
      action_->setMenu(subMenu_.get());
    }
    // QMenu::clear deletes only actions the menu owns. These belong to their items, so they
    // survive and can be added again.
    subMenu_->clear();
    subMenu_->setTitle(caption_);
    for (TMenuItem* item : items_) subMenu_->addAction(item->action_.get());
  }
  if (TMenu* menu = OwningMenu()) menu->Changed();
}

TMenu* TMenuItem::OwningMenu() const {
  // Only a root has menu_ set, so an item outside any menu yields null and its callers skip the
  // notification.
  const TMenuItem* item = this;
  while (item->parent_ != nullptr) item = item->parent_;
  return item->menu_;
}

void TMenuItem::ForEachAction(const std::function<void(QAction*)>& visit) {
  for (TMenuItem* item : items_) {
    visit(item->action_.get());
    item->ForEachAction(visit);
  }
}

void TMenuItem::Triggered() {
  // Qt has toggled a checkable action already; an item without AutoCheck keeps its mark.
  if (autoCheck_) {
    checked_ = action_->isChecked();
  } else {
    action_->setChecked(checked_);
  }
  if (OnClick) OnClick(this);
}

void TMenuItem::Click() {
  // No Qt click has happened here, so the mark is toggled by hand. Setting it on the action does
  // not emit triggered, so OnClick runs once.
  if (autoCheck_) SetChecked(!checked_);
  if (OnClick) OnClick(this);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), root_(std::make_unique<TMenuItem>(nullptr)) {
  root_->menu_ = this;
}

TMenu::~TMenu() {
  // Each Remove below ends in Changed, which at this stage of destruction is the empty TMenu
  // version, not that of the derived class.
  BeforeDestruction();
  // The items are the form's components; they only leave the menu here.
  while (root_->Count() > 0) root_->Remove(root_->Items(root_->Count() - 1));
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() {
  BeforeDestruction();
  // A form that is itself being destroyed is left alone. The bar may already be gone by the next
  // line; the QPointer is then null and the delete does nothing.
  if (form_ != nullptr && !form_->Destroying() && form_->Menu() == this) form_->SetMenu(nullptr);
  delete bar_.data();
}

void TMainMenu::AttachTo(TForm* form, QWidget* window) {
  form_ = form;
  window_ = window;
  if (bar_ == nullptr) bar_ = new QMenuBar(window);
  bar_->setParent(window);
  // Qt hides a widget when it moves to a new parent, so the bar has to be shown again.
  bar_->show();
  Changed();
}

void TMainMenu::DetachFrom(TForm* form) {
  // A call from a form that no longer holds this menu must not delete the current form's bar.
  if (form_ != form) return;
  delete bar_.data();
  form_ = nullptr;
  window_ = nullptr;
}

int TMainMenu::BarHeight() const {
  if (bar_ == nullptr) return 0;
  for (int i = 0; i < Items()->Count(); ++i) {
    // A fixed height, so that the client area does not change with the captions.
    if (Items()->Items(i)->Visible()) return QFontMetrics(bar_->font()).height() + 8;
  }
  return 0;
}

void TMainMenu::Changed() {
  // Items added before the menu is attached need no work here, because AttachTo calls Changed once
  // the bar exists.
  if (bar_ == nullptr) return;
  bar_->clear();
  for (int i = 0; i < Items()->Count(); ++i) bar_->addAction(Items()->Items(i)->Action());
  // The shortcuts work on the whole window, whichever menu holds the item.
  if (window_ != nullptr) {
    Items()->ForEachAction([this](QAction* action) { window_->addAction(action); });
  }
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  // OnPopup has run by now, so the hook sees the items as the handler left them.
  if (Hook()) {
    if (TMenuItem* chosen = Hook()(*this)) chosen->Click();
    return;
  }
  QMenu* menu = Items()->SubMenu();
  if (menu == nullptr) return;
  menu->popup(QPoint(x, y));
  if (Application == nullptr) return;
  // QMenu::popup returns at once. Handling messages until the menu hides, or the application
  // terminates, is what makes this call wait.
  Application->EnterModalLoop();
  while (menu->isVisible() && !Application->Terminated()) Application->HandleMessage();
  Application->LeaveModalLoop();
}

}  // namespace vcl
