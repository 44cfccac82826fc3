// Acting on controls as a user would: through the widget, so that the
// control raises what a real click, key or pick raises.
#pragma once

#include <QString>
#include <Qt>

namespace vcl {
class TComboBox;
class TListView;
class TTreeNode;
class TTreeView;
class TCustomEdit;
class TControl;
class TWinControl;
class TForm;
class TTimer;
}  // namespace vcl

namespace vcl::testing {

// A left click in the middle of the control.
void UserClick(TControl* control);
void UserDoubleClick(TControl* control);
// A key press and release on the control's widget (it gets the focus first).
void UserKey(TWinControl* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Enter or Esc on the form: to its focused control, or the form itself.
void PressEnter(TForm* form);
void PressEscape(TForm* form);
// Picks item index of the drop-down list as the user does (opened list,
// then a choice), also when it is selected already.
void UserSelect(TComboBox* combo, int index);
// Types the text into the edit at the end of what it holds.
void UserType(TCustomEdit* edit, const QString& text);
// Selects the node as a click on it does.
void UserSelectNode(TTreeView* tree, TTreeNode* node);
// Selects the row as a click on it does (-1: a click on empty space).
void UserSelectRow(TListView* list, int row);
// A tick of the timer as the message loop would deliver it (only while enabled).
void FireTimer(TTimer* timer);
// Moves the pointer over the control, at (x, y) in its coordinates.
void UserMouseMove(TControl* control, int x, int y);

}  // namespace vcl::testing
