/*
 * Turns a class name from a form description into a new component by looking it up in a fixed
 * table of creators. The table is built on the first lookup and shared by later ones. A class can
 * be nested in a description only if it has a row here, since the form loader reports a nullptr
 * result as an unknown class. TForm has no row because the caller supplies the form itself.
 */
#include "vcl/loader/class_factory.h"

#include <functional>
#include <map>

#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/animate.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/controls/radio_group.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/splitter.h"
#include "vcl/controls/status_bar.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/forms/application_events.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/image_list.h"
#include "vcl/misc/timer.h"

namespace vcl {
namespace {

using Creator = std::function<TComponent*(TComponent*)>;

// Wraps each constructor in a lambda of one common signature, so that unrelated classes fit in the
// same map. T must be constructible from a TComponent* owner.
template <class T>
Creator Make() {
  return [](TComponent* owner) { return new T(owner); };
}

const std::map<QString, Creator>& Classes() {
  // A function-local static is set up on first use, so a lookup made during static initialisation
  // still finds a full table.
  static const std::map<QString, Creator> classes = {
      {"TAnimate", Make<TAnimate>()},
      {"TApplicationEvents", Make<TApplicationEvents>()},
      {"TBitBtn", Make<TBitBtn>()},
      {"TButton", Make<TButton>()},
      {"TCheckBox", Make<TCheckBox>()},
      {"TComboBox", Make<TComboBox>()},
      {"TEdit", Make<TEdit>()},
      {"TGroupBox", Make<TGroupBox>()},
      {"TImage", Make<TImage>()},
      {"TImageList", Make<TImageList>()},
      {"TLabel", Make<TLabel>()},
      {"TListView", Make<TListView>()},
      {"TMainMenu", Make<TMainMenu>()},
      {"TMaskEdit", Make<TMaskEdit>()},
      {"TMenuItem", Make<TMenuItem>()},
      {"TOpenDialog", Make<TOpenDialog>()},
      {"TPanel", Make<TPanel>()},
      {"TPopupMenu", Make<TPopupMenu>()},
      {"TProgressBar", Make<TProgressBar>()},
      {"TRadioGroup", Make<TRadioGroup>()},
      {"TSaveDialog", Make<TSaveDialog>()},
      {"TScrollBox", Make<TScrollBox>()},
      {"TSpeedButton", Make<TSpeedButton>()},
      {"TSplitter", Make<TSplitter>()},
      {"TStatusBar", Make<TStatusBar>()},
      {"TTimer", Make<TTimer>()},
      {"TTreeView", Make<TTreeView>()},
  };
  return classes;
}

}  // namespace

TComponent* CreateComponent(const QString& className, TComponent* owner) {
  // The match is exact and case-sensitive: "TButton" is found, "tbutton" gives nullptr.
  auto it = Classes().find(className);
  return it == Classes().end() ? nullptr : it->second(owner);
}

}  // namespace vcl
