// The stored window descriptions of forms/ (*.dfm): their text format and the
// tree of object nodes that the parser (dfm_parser.h) builds from it.
//
// Format (UTF-8 text; a leading byte-order mark is skipped):
//
//   object MessageForm: TMessageForm        // one top-level object per file
//     ClientWidth = 375                     // integer (may be negative: -11)
//     Color = $00F0F0F0                     // integer written in hexadecimal
//     Caption = 'It''s a ''quote'''         // string: '' inside stands for '
//     Hint = 'first line'#10'second line'   // #n adds the character with code n
//     Text = 'a long text that goes ' +     // + joins string parts, also
//       'on over two lines'                 //   across lines
//     Align = alClient                      // identifier
//     Visible = False                       // True / False: a truth value
//     Font.Height = -11                     // dotted property names
//     BorderIcons = []                      // set of identifiers
//     Anchors = [akLeft, akTop]
//     Items.Strings = ('Open' 'Allow' 'Deny')  // list of values (strings,
//                                              // integers, identifiers)
//     Picture.Data = file 'pictures/banner.jpg'  // a file of forms/, by its
//                                                // path below forms/
//     Columns = <                           // item collection: list-view
//       item                                // columns, tree nodes...
//         Caption = 'Name'
//         Width = 80
//         Nodes = <                         // a collection may hold
//           item                            // collections (child nodes)
//             Text = 'General'
//           end>
//       end
//       item
//         Caption = 'MAC'
//       end>
//     OnClick = bbnApplyClick               // events name their handler
//     object Label1: TLabel                 // nested objects: the children
//       Caption = 'Label1'
//     end
//   end
//
// Rules:
// - Keywords are written as shown: object, end, item, file, True, False.
//   Names are compared exactly, letter case included. A name may be a keyword
//   where it cannot be taken for structure (a menu item `object file: TMenuItem`),
//   but an identifier value cannot be object, end, item or file.
// - `//` starts a comment that runs to the end of the line (not inside strings).
// - A string lies on one line; longer texts are joined with `+`. Strings hold
//   UTF-8 text; #n takes a decimal character code (Unicode) up to 0x10FFFF.
// - Integers fit 64 bits; `$` takes hexadecimal digits.
// - Inside one object a property is set at most once, and every object name
//   occurs once in the whole file (components are found by name).
// - Properties and children may be mixed in any order; the order is kept.
//
// Line and column numbers start at 1; columns count characters, not bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl::dfm {

struct DfmItem;

// A property value with its kind; only the members of its kind are used.
struct DfmValue {
  enum class Kind {
    kInteger,        // integer
    kString,         // text (UTF-8)
    kIdentifier,     // text: alClient, clWindow, a handler name
    kBoolean,        // boolean
    kSet,            // names: [akLeft, akTop]
    kList,           // list: ('a' 'b'), scalar values only
    kCollection,     // items: < item ... end >
    kFileReference,  // text: the path below forms/
  };

  Kind kind = Kind::kInteger;
  std::int64_t integer = 0;
  bool boolean = false;
  std::string text;
  std::vector<std::string> names;
  std::vector<DfmValue> list;
  std::vector<DfmItem> items;
  int line = 0;
  int column = 0;
};

// "integer", "string", ... for messages about a value of the wrong kind.
std::string_view KindName(DfmValue::Kind kind);

struct DfmProperty {
  std::string name;  // as written, dotted parts included: "Font.Height"
  DfmValue value;
  int line = 0;
  int column = 0;
};

// One `item ... end` of a collection.
struct DfmItem {
  std::vector<DfmProperty> properties;
  int line = 0;

  // The property of that name, or nullptr.
  const DfmProperty* Find(std::string_view name) const;
};

// One `object Name: TClass ... end`.
struct DfmObject {
  std::string name;
  std::string className;
  std::vector<DfmProperty> properties;  // in file order
  std::vector<DfmObject> children;      // in file order
  int line = 0;
  int column = 0;

  // The property of that name, or nullptr.
  const DfmProperty* Find(std::string_view name) const;
};

}  // namespace vcl::dfm
