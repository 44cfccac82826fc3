// Putting language texts on the configuration windows' components.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace vcl {
class TComboBox;
class TControl;
class TLabel;
class TListView;
class TRadioGroup;
}  // namespace vcl

namespace config {

using CaptionKeys = std::initializer_list<std::pair<vcl::TControl*, std::string_view>>;
using TextKeys = std::initializer_list<std::string_view>;

// Each control's caption becomes the text of its key.
void SetCaptions(CaptionKeys captions);
// A page headline: its text, then automatic sizing off and a width of 400.
void SetHeadline(vcl::TLabel* label, std::string_view key);
// The items are emptied, then the texts of the keys added in order.
void SetRadioItems(vcl::TRadioGroup* group, TextKeys keys);
void SetComboItems(vcl::TComboBox* combo, TextKeys keys);
// Report style with column headers, flat scroll bars and no border; columns and items
// removed, then one column per key.
void SetListColumns(vcl::TListView* list, TextKeys keys);
// Every column of the list `width / count` wide (integer division).
void SizeColumnsEqually(vcl::TListView* list, int width);

}  // namespace config
