/*
 * Applies one named property from a form description to a component. SetProperty splits controls
 * from other components; the class is then found by dynamic cast, the property by string
 * comparison, and the value is converted by the ValueReader. Setters for a class are tried first
 * and SetControl, which holds what controls have in common, last. The bool result says whether the
 * name was known: false leaves the caller to consult IsIgnoredProperty or fail. An unsuitable
 * value is instead reported through the reader, which is given the value at fault.
 */
#include "vcl/loader/property_setters.h"

#include <set>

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
#include "vcl/forms/form.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/image_list.h"
#include "vcl/misc/timer.h"

namespace vcl {
namespace {

using dfm::DfmItem;
using dfm::DfmValue;

// The table given to Enum lists the accepted names, so a new enumerator must be added here before
// a description can use it. Both bevels of a panel share it.
TBevelCut Bevel(const DfmValue& v, const ValueReader& r) {
  return r.Enum<TBevelCut>(
      v,
      {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}});
}

// One table serves forms, panels, list views and scroll boxes, so each of them accepts all six
// names, including those that describe windows.
TBorderStyle Border(const DfmValue& v, const ValueReader& r) {
  return r.Enum<TBorderStyle>(v, {{"bsNone", bsNone},
                                  {"bsSingle", bsSingle},
                                  {"bsSizeable", bsSizeable},
                                  {"bsDialog", bsDialog},
                                  {"bsToolWindow", bsToolWindow},
                                  {"bsSizeToolWin", bsSizeToolWin}});
}

TAlignment Alignment(const DfmValue& v, const ValueReader& r) {
  return r.Enum<TAlignment>(v, {{"taLeftJustify", taLeftJustify},
                                {"taRightJustify", taRightJustify},
                                {"taCenter", taCenter}});
}

TModalResult ModalResultOf(const DfmValue& v, const ValueReader& r) {
  // An integer is passed on as it stands, which allows results that have no mr name. Other values
  // must be one of the names below.
  if (v.kind == DfmValue::Kind::kInteger) return r.Int(v);
  return r.Enum<TModalResult>(v, {{"mrNone", mrNone},
                                  {"mrOk", mrOk},
                                  {"mrCancel", mrCancel},
                                  {"mrAbort", mrAbort},
                                  {"mrRetry", mrRetry},
                                  {"mrIgnore", mrIgnore},
                                  {"mrYes", mrYes},
                                  {"mrNo", mrNo}});
}

// Reads the image through a temporary TPicture and returns it as a pixmap. A QPixmap needs a
// running QGuiApplication, so one must exist before a description with glyphs is loaded.
QPixmap Glyph(const DfmValue& v, const ValueReader& r) {
  TPicture picture;
  picture.LoadFromResource(r.File(v));
  return QPixmap::fromImage(picture.Image());
}

// Expects the full dotted name. False for an unlisted part such as Font.Charset goes back up to
// the loader, which finds that name on the ignore list.
bool SetFont(TFont* font, const std::string& n, const DfmValue& v, const ValueReader& r) {
  if (n == "Font.Name") {
    font->SetName(r.String(v));
  } else if (n == "Font.Height") {
    font->SetHeight(r.Int(v));
  } else if (n == "Font.Size") {
    font->SetSize(r.Int(v));
  } else if (n == "Font.Color") {
    font->SetColor(r.Color(v));
  } else if (n == "Font.Style") {
    // Starts from zero, so the set replaces the font's earlier style rather than adding to it.
    // [fsBold, fsItalic] gives fsBold | fsItalic, and an empty set clears the style.
    TFontStyles style = 0;
    for (const QString& name : r.Names(v)) {
      if (name == "fsBold")
        style |= fsBold;
      else if (name == "fsItalic")
        style |= fsItalic;
      else if (name == "fsUnderline")
        style |= fsUnderline;
      else if (name == "fsStrikeOut")
        style |= fsStrikeOut;
      else
        r.Fail(v, QStringLiteral("unknown font style %1").arg(name));
    }
    font->SetStyle(style);
  } else {
    return false;
  }
  return true;
}

// The last setter tried for a control, once the code for its class has refused the name. Caption
// and Text lead to the same setter, so an edit's Text is stored as its caption. Any name that
// begins with "Font." is handed to SetFont, whose refusal becomes the result here.
bool SetControl(TControl* c, const std::string& n, const DfmValue& v, const ValueReader& r) {
  if (n == "Left")
    c->SetLeft(r.Int(v));
  else if (n == "Top")
    c->SetTop(r.Int(v));
  else if (n == "Width")
    c->SetWidth(r.Int(v));
  else if (n == "Height")
    c->SetHeight(r.Int(v));
  else if (n == "ClientWidth")
    c->SetClientWidth(r.Int(v));
  else if (n == "ClientHeight")
    c->SetClientHeight(r.Int(v));
  else if (n == "Align") {
    c->SetAlign(r.Enum<TAlign>(v, {{"alNone", alNone},
                                   {"alTop", alTop},
                                   {"alBottom", alBottom},
                                   {"alLeft", alLeft},
                                   {"alRight", alRight},
                                   {"alClient", alClient}}));
  } else if (n == "Visible")
    c->SetVisible(r.Bool(v));
  else if (n == "Enabled")
    c->SetEnabled(r.Bool(v));
  else if (n == "Color")
    c->SetColor(r.Color(v));
  else if (n == "ParentColor")
    c->SetParentColor(r.Bool(v));
  else if (n == "ParentFont")
    c->SetParentFont(r.Bool(v));
  else if (n == "Caption" || n == "Text")
    c->SetCaption(r.String(v));
  else if (n.rfind("Font.", 0) == 0)
    return SetFont(c->Font(), n, v, r);
  else
    return false;
  return true;
}

// Handles what only a form has. False is not final: SetControlClass goes on to the setters for
// other controls, which is how a form gets its Caption or ClientWidth.
bool SetForm(TForm* f, const std::string& n, const DfmValue& v, const ValueReader& r) {
  if (n == "BorderStyle")
    f->SetBorderStyle(Border(v, r));
  else if (n == "BorderWidth")
    f->SetBorderWidth(r.Int(v));
  else if (n == "BorderIcons") {
    // Collected from zero like the font styles, so an icon the set leaves out is switched off:
    // [biSystemMenu, biMinimize] leaves no maximise or help icon.
    TBorderIcons icons = 0;
    for (const QString& name : r.Names(v)) {
      if (name == "biSystemMenu")
        icons |= biSystemMenu;
      else if (name == "biMinimize")
        icons |= biMinimize;
      else if (name == "biMaximize")
        icons |= biMaximize;
      else if (name == "biHelp")
        icons |= biHelp;
      else
        r.Fail(v, QStringLiteral("unknown border icon %1").arg(name));
    }
    f->SetBorderIcons(icons);
  } else if (n == "FormStyle") {
    // Only these two styles are in the table; other names are left for the reader to reject.
    f->SetFormStyle(r.Enum<TFormStyle>(v, {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}}));
  } else if (n == "Position") {
    f->SetPosition(r.Enum<TPosition>(v, {{"poDesigned", poDesigned},
                                         {"poDefault", poDefault},
                                         {"poScreenCenter", poScreenCenter},
                                         {"poDesktopCenter", poDesktopCenter},
                                         {"poMainFormCenter", poMainFormCenter}}));
  } else if (n == "WindowState") {
    f->SetWindowState(r.Enum<TWindowState>(
        v, {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}}));
  } else if (n == "Menu") {
    // The description gives the name of a component. The cast turns a component of another kind
    // into null, so a popup menu named here is reported just like a name that leads nowhere. The
    // lookup can succeed for a menu described anywhere in the form, as the loader creates all
    // components before it sets properties.
    auto* menu = dynamic_cast<TMainMenu*>(r.Reference(v));
    if (menu == nullptr) r.Fail(v, QStringLiteral("Menu names no main menu"));
    f->SetMenu(menu);
  } else if (n == "PopupMenu") {
    auto* menu = dynamic_cast<TPopupMenu*>(r.Reference(v));
    if (menu == nullptr) r.Fail(v, QStringLiteral("PopupMenu names no popup menu"));
    f->SetPopupMenu(menu);
  } else if (n == "Icon.Data")
    f->Icon()->LoadFromResource(r.File(v));
  else
    return false;
  return true;
}

bool SetEdit(TCustomEdit* e, const std::string& n, const DfmValue& v, const ValueReader& r) {
  if (n == "MaxLength")
    e->SetMaxLength(r.Int(v));
  else if (n == "PasswordChar") {
    // The character may come as a code or as text. The integer 42 becomes the one-character string
    // "*", from which the next step takes 42 again.
    const QString text =
        v.kind == DfmValue::Kind::kInteger ? QString(QChar(r.Int(v))) : r.String(v);
    // Only the first UTF-16 unit counts, so "*x" acts like "*". Empty text gives 0.
    e->SetPasswordChar(text.isEmpty() ? 0 : text.at(0).unicode());
  } else if (n == "CharCase") {
    e->SetCharCase(r.Enum<TEditCharCase>(
        v, {{"ecNormal", ecNormal}, {"ecUpperCase", ecUpperCase}, {"ecLowerCase", ecLowerCase}}));
  } else if (n == "ReadOnly")
    e->SetReadOnly(r.Bool(v));
  else if (n == "EditMask") {
    // Only a TMaskEdit has a mask. For another edit the name is refused, and the loader then
    // reports it as an unknown property.
    auto* mask = dynamic_cast<TMaskEdit*>(e);
    if (mask == nullptr) return false;
    mask->SetEditMask(r.String(v));
  } else
    return false;
  return true;
}

// Adds one level of nodes and calls itself for each nested Nodes collection. For an item A whose
// Nodes hold B, the first call runs with a null parent and adds A, then the inner call runs with A
// as parent and adds B.
void AddTreeNodes(TTreeView* tree, TTreeNode* parent, const DfmValue& v, const ValueReader& r) {
  // Checked at every level, so a Nodes value that is not a collection is caught as well as a bad
  // Items value.
  if (v.kind != DfmValue::Kind::kCollection) r.Fail(v, QStringLiteral("a collection is expected"));
  for (const DfmItem& item : v.items) {
    // The node is added empty before its properties are read, because a nested Nodes property
    // needs it as a parent. An item without properties still yields a node.
    TTreeNode* node = tree->Items()->AddChild(parent, QString());
    for (const dfm::DfmProperty& p : item.properties) {
      if (p.name == "Text")
        node->SetText(r.String(p.value));
      else if (p.name == "ImageIndex")
        node->SetImageIndex(r.Int(p.value));
      else if (p.name == "SelectedIndex")
        node->SetSelectedIndex(r.Int(p.value));
      else if (p.name == "StateIndex")
        node->SetStateIndex(r.Int(p.value));
      else if (p.name == "Nodes")
        AddTreeNodes(tree, node, p.value, r);
      else
        r.Fail(p.value,
               QStringLiteral("unknown tree node property %1").arg(QString::fromStdString(p.name)));
    }
  }
}

// Items passes a null parent, which puts its nodes at the top level. They are added to whatever
// the tree already holds, as nothing is cleared first.
bool SetTree(TTreeView* t, const std::string& n, const DfmValue& v, const ValueReader& r) {
  if (n == "AutoExpand")
    t->SetAutoExpand(r.Bool(v));
  else if (n == "RightClickSelect")
    t->SetRightClickSelect(r.Bool(v));
  else if (n == "ReadOnly")
    t->SetReadOnly(r.Bool(v));
  else if (n == "RowSelect")
    t->SetRowSelect(r.Bool(v));
  else if (n == "Indent")
    t->SetIndent(r.Int(v));
  else if (n == "Images")
    t->SetImages(dynamic_cast<TImageList*>(r.Reference(v)));
  else if (n == "StateImages")
    t->SetStateImages(dynamic_cast<TImageList*>(r.Reference(v)));
  else if (n == "Items")
    AddTreeNodes(t, nullptr, v, r);
  else
    return false;
  return true;
}

// ReadOnly, RowSelect and HideSelection are read as booleans and then dropped: the names are
// accepted but change nothing in the list. Columns and Items are collections whose entries are
// added in the order of the description.
bool SetList(TListView* l, const std::string& n, const DfmValue& v, const ValueReader& r) {
  if (n == "ViewStyle") {
    l->SetViewStyle(r.Enum<TViewStyle>(v, {{"vsIcon", vsIcon},
                                           {"vsSmallIcon", vsSmallIcon},
                                           {"vsList", vsList},
                                           {"vsReport", vsReport}}));
  } else if (n == "ShowColumnHeaders")
    l->SetShowColumnHeaders(r.Bool(v));
  else if (n == "GridLines")
    l->SetGridLines(r.Bool(v));
  else if (n == "ColumnClick")
    l->SetColumnClick(r.Bool(v));
  else if (n == "ReadOnly" || n == "RowSelect" || n == "HideSelection")
    r.Bool(v);
  else if (n == "BorderStyle")
    l->SetBorderStyle(Border(v, r));
  else if (n == "FlatScrollBars")
    l->SetFlatScrollBars(r.Bool(v));
  else if (n == "LargeImages")
    l->SetLargeImages(dynamic_cast<TImageList*>(r.Reference(v)));
  else if (n == "SmallImages")
    l->SetSmallImages(dynamic_cast<TImageList*>(r.Reference(v)));
  else if (n == "StateImages")
    l->SetStateImages(dynamic_cast<TImageList*>(r.Reference(v)));
  else if (n == "Columns") {
    if (v.kind != DfmValue::Kind::kCollection)
      r.Fail(v, QStringLiteral("a collection is expected"));
    // The column is added first and filled afterwards, so an entry without properties still takes
    // up a position. Unlike the names on the control itself, an unknown name inside an entry is
    // reported here at once and never reaches the ignore list.
    for (const DfmItem& item : v.items) {
      TListColumn* column = l->Columns()->Add();
      for (const dfm::DfmProperty& p : item.properties) {
        if (p.name == "Caption")
          column->SetCaption(r.String(p.value));
        else if (p.name == "Width")
          column->SetWidth(r.Int(p.value));
        else
          r.Fail(p.value,
                 QStringLiteral("unknown column property %1").arg(QString::fromStdString(p.name)));
      }
    }
  } else if (n == "Items") {
    if (v.kind != DfmValue::Kind::kCollection)
      r.Fail(v, QStringLiteral("a collection is expected"));
    // Follows the same pattern as the columns: add the item, then fill it.
    for (const DfmItem& entry : v.items) {
      TListItem* item = l->Items()->Add();
      for (const dfm::DfmProperty& p : entry.properties) {
        if (p.name == "Caption")
          item->SetCaption(r.String(p.value));
        else if (p.name == "ImageIndex")
          item->SetImageIndex(r.Int(p.value));
        else if (p.name == "SubItems.Strings") {
          // The strings are appended in order. In report view the caption fills the first column
          // and the sub-items those after it, so the first string lands in the second column.
          for (const QString& text : r.Strings(p.value)) item->SubItems()->Add(text);
        } else
          r.Fail(
              p.value,
              QStringLiteral("unknown list item property %1").arg(QString::fromStdString(p.name)));
      }
    }
  } else
    return false;
  return true;
}

// Walks through the control classes until one matches. A matching class block returns, either
// after setting the property or with SetControl's answer, so later blocks are not tried. If one
// class derives from another, the block for the derived class must therefore stand before that of
// its base.
bool SetControlClass(TControl* c, const std::string& n, const DfmValue& v, const ValueReader& r) {
  // Returns only on success. A name that SetForm refuses continues through the checks below.
  if (auto* f = dynamic_cast<TForm*>(c); f != nullptr && SetForm(f, n, v, r)) return true;
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    if (n == "TabStop") {
      w->SetTabStop(r.Bool(v));
      return true;
    }
    // Limited to panels; labels and images handle AutoSize in their own blocks. For other controls
    // the name is refused, and as it is not on the ignore list, the load fails.
    if (n == "AutoSize" && dynamic_cast<TPanel*>(c) != nullptr) {
      w->SetAutoSize(r.Bool(v));
      return true;
    }
  }
  // The pattern of the blocks that follow: own names first, then SetControl for the rest, so a
  // panel's Caption or Align is still found.
  if (auto* p = dynamic_cast<TPanel*>(c)) {
    if (n == "BevelInner")
      p->SetBevelInner(Bevel(v, r));
    else if (n == "BevelOuter")
      p->SetBevelOuter(Bevel(v, r));
    else if (n == "BevelWidth")
      p->SetBevelWidth(r.Int(v));
    else if (n == "BorderStyle")
      p->SetBorderStyle(Border(v, r));
    else if (n == "Alignment")
      p->SetAlignment(Alignment(v, r));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // Alignment and Transparent are real properties here, although the ignore list also names them
  // for classes that lack them.
  if (auto* l = dynamic_cast<TLabel*>(c)) {
    if (n == "AutoSize")
      l->SetAutoSize(r.Bool(v));
    else if (n == "WordWrap")
      l->SetWordWrap(r.Bool(v));
    else if (n == "Alignment")
      l->SetAlignment(Alignment(v, r));
    else if (n == "Layout") {
      l->SetLayout(r.Enum<TTextLayout>(
          v, {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}}));
    } else if (n == "Transparent")
      l->SetTransparent(r.Bool(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // The || keeps the order: SetControl is asked only if SetEdit refuses the name.
  if (auto* e = dynamic_cast<TCustomEdit*>(c)) return SetEdit(e, n, v, r) || SetControl(c, n, v, r);
  // Covers the button classes that share Default, Cancel and ModalResult. A glyph is accepted only
  // for a TBitBtn; for another button the name falls to SetControl, which refuses it.
  if (auto* b = dynamic_cast<TButtonControl*>(c)) {
    if (n == "Default")
      b->SetDefault(r.Bool(v));
    else if (n == "Cancel")
      b->SetCancel(r.Bool(v));
    else if (n == "ModalResult")
      b->SetModalResult(ModalResultOf(v, r));
    else if (n == "Glyph.Data" && dynamic_cast<TBitBtn*>(c) != nullptr) {
      // The condition has just established the type, so a static_cast is enough.
      static_cast<TBitBtn*>(c)->SetGlyph(Glyph(v, r));
    } else
      return SetControl(c, n, v, r);
    return true;
  }
  // Has a block of its own because its setters belong to TSpeedButton: it takes Flat and a glyph,
  // but no Default, Cancel or ModalResult.
  if (auto* s = dynamic_cast<TSpeedButton*>(c)) {
    if (n == "Flat")
      s->SetFlat(r.Bool(v));
    else if (n == "Glyph.Data")
      s->SetGlyph(Glyph(v, r));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  if (auto* k = dynamic_cast<TCheckBox*>(c)) {
    if (n == "Checked")
      k->SetChecked(r.Bool(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // ItemIndex relies on the loader, which applies it after Items.Strings. Columns is a plain
  // number here, whereas a list view expects a collection under the same name.
  if (auto* g = dynamic_cast<TRadioGroup*>(c)) {
    if (n == "Items.Strings")
      g->Items()->Assign(r.Strings(v));
    else if (n == "ItemIndex")
      g->SetItemIndex(r.Int(v));
    else if (n == "Columns")
      g->SetColumns(r.Int(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // Needs the same order as the radio group, items before index. Assign is given the whole list of
  // strings in one call.
  if (auto* x = dynamic_cast<TComboBox*>(c)) {
    if (n == "Items.Strings")
      x->Items()->Assign(r.Strings(v));
    else if (n == "ItemIndex")
      x->SetItemIndex(r.Int(v));
    else if (n == "Style") {
      // Just two styles can be named in a description; a further one needs a new pair here.
      x->SetStyle(r.Enum<TComboBoxStyle>(
          v, {{"csDropDown", csDropDown}, {"csDropDownList", csDropDownList}}));
    } else
      return SetControl(c, n, v, r);
    return true;
  }
  if (auto* s = dynamic_cast<TScrollBox*>(c)) {
    if (n == "BorderStyle")
      s->SetBorderStyle(Border(v, r));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  if (auto* s = dynamic_cast<TSplitter*>(c)) {
    if (n == "Beveled")
      s->SetBeveled(r.Bool(v));
    else if (n == "MinSize")
      s->SetMinSize(r.Int(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // SetTree goes first, so a tree's Items and Images are handled there; names it refuses, such as
  // Left or Color, go on to SetControl.
  if (auto* t = dynamic_cast<TTreeView*>(c)) return SetTree(t, n, v, r) || SetControl(c, n, v, r);
  if (auto* l = dynamic_cast<TListView*>(c)) return SetList(l, n, v, r) || SetControl(c, n, v, r);
  // The loader holds back only ItemIndex, so Min, Max and Position arrive in the order of the
  // description. Position is an integer here but an enumerated name on a form, which is why the
  // class is settled before the name.
  if (auto* p = dynamic_cast<TProgressBar*>(c)) {
    if (n == "Min")
      p->SetMin(r.Int(v));
    else if (n == "Max")
      p->SetMax(r.Int(v));
    else if (n == "Position")
      p->SetPosition(r.Int(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  if (auto* s = dynamic_cast<TStatusBar*>(c)) {
    if (n == "SimplePanel")
      s->SetSimplePanel(r.Bool(v));
    else if (n == "SimpleText")
      s->SetSimpleText(r.String(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // Picture.Data goes through r.File to a resource that the control's own picture loads, so the
  // picture is filled in place rather than replaced.
  if (auto* i = dynamic_cast<TImage*>(c)) {
    if (n == "Picture.Data")
      i->Picture()->LoadFromResource(r.File(v));
    else if (n == "Stretch")
      i->SetStretch(r.Bool(v));
    else if (n == "Center")
      i->SetCenter(r.Bool(v));
    else if (n == "Transparent")
      i->SetTransparent(r.Bool(v));
    else if (n == "AutoSize")
      i->SetAutoSize(r.Bool(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // The frames and Active are applied one by one as the description lists them; nothing here puts
  // the frames first.
  if (auto* a = dynamic_cast<TAnimate*>(c)) {
    if (n == "CommonAVI")
      a->SetCommonAVI(
          r.Enum<TCommonAVI>(v, {{"aviNone", aviNone}, {"aviFindFolder", aviFindFolder}}));
    else if (n == "StartFrame")
      a->SetStartFrame(r.Int(v));
    else if (n == "StopFrame")
      a->SetStopFrame(r.Int(v));
    else if (n == "Active")
      a->SetActive(r.Bool(v));
    else
      return SetControl(c, n, v, r);
    return true;
  }
  // Reached by controls that match no block above; they get the common properties only.
  return SetControl(c, n, v, r);
}

// Components that are not controls have no common setter to fall back on, so a name their block
// does not list is refused at once.
bool SetNonVisual(TComponent* c, const std::string& n, const DfmValue& v, const ValueReader& r) {
  if (auto* t = dynamic_cast<TTimer*>(c)) {
    if (n == "Enabled")
      t->SetEnabled(r.Bool(v));
    else if (n == "Interval")
      t->SetInterval(r.Int(v));
    else
      return false;
    return true;
  }
  // Bitmap loads the strip as soon as it is met. Width and Height written above it are already set
  // by then; those written below it come after the load.
  if (auto* l = dynamic_cast<TImageList*>(c)) {
    if (n == "Width")
      l->SetWidth(r.Int(v));
    else if (n == "Height")
      l->SetHeight(r.Int(v));
    else if (n == "Bitmap")
      l->LoadStripFromResource(r.File(v));
    else
      return false;
    return true;
  }
  if (auto* m = dynamic_cast<TMenuItem*>(c)) {
    if (n == "Caption")
      m->SetCaption(r.String(v));
    else if (n == "ShortCut") {
      // ShortCutFromText takes text, so an integer is first written out in decimal: 16467 becomes
      // "16467". A value that is already text goes through unchanged.
      m->SetShortCut(ShortCutFromText(v.kind == DfmValue::Kind::kInteger ? QString::number(r.Int(v))
                                                                         : r.String(v)));
    } else if (n == "Enabled")
      m->SetEnabled(r.Bool(v));
    else if (n == "Visible")
      m->SetVisible(r.Bool(v));
    else if (n == "Checked")
      m->SetChecked(r.Bool(v));
    else if (n == "AutoCheck")
      m->SetAutoCheck(r.Bool(v));
    else
      return false;
    return true;
  }
  if (auto* d = dynamic_cast<TOpenDialog*>(c)) {
    if (n == "FileName")
      d->SetFileName(r.String(v));
    else if (n == "Filter")
      d->SetFilter(r.String(v));
    else if (n == "FilterIndex")
      d->SetFilterIndex(r.Int(v));
    else if (n == "DefaultExt")
      d->SetDefaultExt(r.String(v));
    else if (n == "InitialDir")
      d->SetInitialDir(r.String(v));
    else if (n == "Title")
      d->SetTitle(r.String(v));
    else
      return false;
    return true;
  }
  // Menus and application events end up here with every name, so their properties pass only if the
  // ignore list has them, as with AutoHotkeys.
  return false;
}

}  // namespace

// Names that a description may contain without any effect. The test looks at the name alone, not
// the class, so an entry silences that property wherever the setters refuse it. Where a setter
// does know the name, as with Images on a tree view, the entry changes nothing, because the loader
// asks here only after SetProperty has returned false. Names missing from both places stop the
// load, which is how a misspelt property is noticed.
bool IsIgnoredProperty(const std::string& name) {
  static const std::set<std::string> ignored = {
      "TabOrder",       "Hint",          "ShowHint",    "ParentShowHint", "Ctl3D",
      "ParentCtl3D",    "Font.Charset",  "Font.Pitch",  "PixelsPerInch",  "TextHeight",
      "OldCreateOrder", "Scaled",        "Anchors",     "DesignSize",     "OwnerDraw",
      "TrackButton",    "MenuAnimation", "AutoHotkeys", "NumGlyphs",      "Kind",
      "ShowLines",      "ShowRoot",      "Smooth",      "Step",           "DropDownCount",
      "Options",        "Proportional",  "ImageIndex",  "Cursor",         "Images",
      "Alignment",      "Transparent",   "AutoSelect",  "HotTrack"};
  return ignored.count(name) != 0;
}

bool SetProperty(TComponent* component, const std::string& name, const DfmValue& value,
                 const ValueReader& reader) {
  // Every component has a Tag, so it is handled before the split by class.
  if (name == "Tag") {
    component->SetTag(reader.Int(value));
    return true;
  }
  // The answer for a control is final. Enabled, for example, reaches SetControl for a button and
  // SetNonVisual for a timer.
  if (auto* control = dynamic_cast<TControl*>(component)) {
    return SetControlClass(control, name, value, reader);
  }
  return SetNonVisual(component, name, value, reader);
}

}  // namespace vcl
