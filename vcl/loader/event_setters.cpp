/*
 * Stores a type-erased handler in the event member that a string names. Dynamic casts find the
 * component's class, string comparisons pick the member, and Assign checks the handler's type
 * before copying it. The outcome is returned as an EventBind rather than thrown, so the form
 * loader can add the line of the description to its message. An event without a branch here cannot
 * be bound from a description.
 */
#include "vcl/loader/event_setters.h"

#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/splitter.h"
#include "vcl/forms/application_events.h"
#include "vcl/forms/form.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"

namespace vcl {
namespace {

template <class E>
EventBind Assign(E& event, const std::any& handler) {
  // The pointer form of any_cast gives nullptr on a mismatch instead of throwing. The any must
  // hold exactly E: a value merely convertible to E is refused, and so is an empty any. The event
  // then keeps its old value.
  const E* typed = std::any_cast<E>(&handler);
  if (typed == nullptr) return EventBind::kWrongHandlerType;
  event = *typed;
  return EventBind::kBound;
}

EventBind SetFormEvent(TForm* f, const std::string& e, const std::any& h) {
  if (e == "OnCreate") return Assign(f->OnCreate, h);
  if (e == "OnShow") return Assign(f->OnShow, h);
  if (e == "OnResize") return Assign(f->OnResize, h);
  if (e == "OnActivate") return Assign(f->OnActivate, h);
  if (e == "OnDestroy") return Assign(f->OnDestroy, h);
  if (e == "OnClose") return Assign(f->OnClose, h);
  if (e == "OnCloseQuery") return Assign(f->OnCloseQuery, h);
  if (e == "OnCanResize") return Assign(f->OnCanResize, h);
  return EventBind::kNoSuchEvent;
}

EventBind SetControlEvent(TControl* c, const std::string& e, const std::any& h) {
  // Only kNoSuchEvent falls through, so a form can still bind events common to controls, such as
  // OnClick. A handler of the wrong type ends the search at once.
  if (auto* f = dynamic_cast<TForm*>(c)) {
    const EventBind bound = SetFormEvent(f, e, h);
    if (bound != EventBind::kNoSuchEvent) return bound;
  }
  // OnChange belongs to several classes, and each has its own member to fill, so the class is
  // tested before the name. A name that no class branch takes goes on to the events at the end.
  if (auto* edit = dynamic_cast<TCustomEdit*>(c); edit != nullptr && e == "OnChange") {
    return Assign(edit->OnChange, h);
  }
  if (auto* combo = dynamic_cast<TComboBox*>(c)) {
    if (e == "OnChange") return Assign(combo->OnChange, h);
    if (e == "OnSelect") return Assign(combo->OnSelect, h);
  }
  if (auto* tree = dynamic_cast<TTreeView*>(c)) {
    if (e == "OnChange") return Assign(tree->OnChange, h);
    if (e == "OnChanging") return Assign(tree->OnChanging, h);
  }
  if (auto* list = dynamic_cast<TListView*>(c)) {
    if (e == "OnSelectItem") return Assign(list->OnSelectItem, h);
    if (e == "OnColumnClick") return Assign(list->OnColumnClick, h);
  }
  if (auto* splitter = dynamic_cast<TSplitter*>(c)) {
    if (e == "OnCanResize") return Assign(splitter->OnCanResize, h);
    if (e == "OnMoved") return Assign(splitter->OnMoved, h);
  }
  if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && e == "OnKeyPress") {
    return Assign(w->OnKeyPress, h);
  }
  if (e == "OnClick") return Assign(c->OnClick, h);
  if (e == "OnDblClick") return Assign(c->OnDblClick, h);
  if (e == "OnMouseMove") return Assign(c->OnMouseMove, h);
  return EventBind::kNoSuchEvent;
}

}  // namespace

EventBind SetEvent(TComponent* component, const std::string& event, const std::any& handler) {
  // A control's result is final and the branches below are for other components. A null component
  // fails each cast and yields kNoSuchEvent.
  if (auto* control = dynamic_cast<TControl*>(component)) {
    return SetControlEvent(control, event, handler);
  }
  if (auto* timer = dynamic_cast<TTimer*>(component); timer != nullptr && event == "OnTimer") {
    return Assign(timer->OnTimer, handler);
  }
  if (auto* item = dynamic_cast<TMenuItem*>(component); item != nullptr && event == "OnClick") {
    return Assign(item->OnClick, handler);
  }
  if (auto* popup = dynamic_cast<TPopupMenu*>(component); popup != nullptr && event == "OnPopup") {
    return Assign(popup->OnPopup, handler);
  }
  if (auto* events = dynamic_cast<TApplicationEvents*>(component)) {
    if (event == "OnMinimize") return Assign(events->OnMinimize, handler);
    if (event == "OnRestore") return Assign(events->OnRestore, handler);
    if (event == "OnDeactivate") return Assign(events->OnDeactivate, handler);
  }
  return EventBind::kNoSuchEvent;
}

}  // namespace vcl
