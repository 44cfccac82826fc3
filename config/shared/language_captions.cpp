/*
 * Looks up language texts by key and puts them on captions, list items and columns. The fillers
 * empty their control first, so applying the texts again replaces the old ones instead of adding
 * to them.
 */
#include "config/shared/language_captions.h"

#include "shell/display_text.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"

namespace config {

using shell::LangDisplayText;

namespace {

constexpr int kHeadlineWidth = 400;

}  // namespace

void SetCaptions(CaptionKeys captions) {
  for (const auto& [control, key] : captions) control->SetCaption(LangDisplayText(key));
}

void SetHeadline(vcl::TLabel* label, std::string_view key) {
  label->SetCaption(LangDisplayText(key));
  // Automatic sizing must be off before the width is set, or the label would fit itself to its
  // text again.
  label->SetAutoSize(false);
  label->SetWidth(kHeadlineWidth);
}

void SetRadioItems(vcl::TRadioGroup* group, TextKeys keys) {
  group->Items()->Clear();
  for (std::string_view key : keys) group->Items()->Add(LangDisplayText(key));
}

void SetComboItems(vcl::TComboBox* combo, TextKeys keys) {
  combo->Items()->Clear();
  for (std::string_view key : keys) combo->Items()->Add(LangDisplayText(key));
}

void SetListColumns(vcl::TListView* list, TextKeys keys) {
  list->SetViewStyle(vcl::vsReport);
  list->SetShowColumnHeaders(true);
  list->SetFlatScrollBars(true);
  list->SetBorderStyle(vcl::bsNone);
  list->Columns()->Clear();
  list->Items()->Clear();
  for (std::string_view key : keys) list->Columns()->Add()->SetCaption(LangDisplayText(key));
}

void SizeColumnsEqually(vcl::TListView* list, int width) {
  vcl::TListColumns* columns = list->Columns();
  const int count = columns->Count();
  // Width 400 over 3 columns gives 133 each, leaving 1 unused; with no columns the loop, and so
  // the division, never runs.
  for (int i = 0; i < count; ++i) columns->Items(i)->SetWidth(width / count);
}

}  // namespace config
