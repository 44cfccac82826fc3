// What the tests of both configuration windows share: the program's start
// (language file, combo texts), a clean link and unit state per test, the
// window and the message window made anew per test, the tree walk, and the
// picture of a form. Each window's fixture derives from ConfigWindowTest
// with its class and the global pointer the program keeps it in, and adds
// the way the main window shows a device in it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "config/shared/window_unit_state.h"
#include "link/settings/device_settings.h"
#include "vcl/core/component.h"
#include "vcl/forms/application.h"
#include "vcl/testing/modal.h"

namespace vcl {
class TBitBtn;
class TComboBox;
class TMaskEdit;
class TForm;
class TTreeNode;
class TTreeView;
}  // namespace vcl

namespace configtest {

// A change a user makes to a window, named for failure messages.
struct UserChange {
  const char* what;
  std::function<void()> make;
};

// A change made to a device-settings store before it is shown.
using StoreChange = std::function<void(devlink::DeviceSettingsRecord&)>;

// Copies the text into a fixed text field of the store (no NUL when it
// fills the field).
template <size_t N>
void PutText(char (&field)[N], std::string_view text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

// A station's store as both windows' tests start from it: infrastructure,
// 802.11b/g at the automatic rate, open authentication with ASCII keys, the
// radio parameters at their defaults, DHCP on, and a link of quality 40 in
// the first state.
devlink::DeviceSettingsRecord StationStore();

// The picture of the form as a user sees it, saved under VELMORA_RENDER_DIR
// (when set) with the file name given.
QImage RenderForm(vcl::TForm& form, const QString& fileName);

// The application, the shipped English language file and the combo texts.
void StartWindowTests();
// The link state, the main window's flags and the unit's gates as at the
// program's start, and a new message window.
void StartWindowTest(config::WindowUnitState& unit);
// The message window freed and the application and link state reset.
void EndWindowTest();
// The node at this walk position of the tree (nullptr past the end).
vcl::TTreeNode* NodeAt(vcl::TTreeView* tree, int walkPosition);
// Selects the node with this walk position as a click does.
void SelectNodeAt(vcl::TTreeView* tree, int walkPosition);
// The texts of the second top-level node's children, in tree order.
QStringList SecondNodeChildren(vcl::TTreeView* tree);
bool ButtonEnabled(const vcl::TBitBtn* button);
bool ButtonHasGlyph(const vcl::TBitBtn* button);
vcl::TTreeNode* SelectedNode(vcl::TTreeView* tree);
// The text of the message window now shown, and its answer OK.
QString MessageShown();
void AnswerOk(vcl::TForm& form);
QString LanguageText(std::string_view key);
QStringList ComboItems(vcl::TComboBox* combo);
// A masked address field's text without the blanks of its empty positions.
QString Address(const vcl::TMaskEdit* field);
// The text a message of this key shows, or the text itself when it is no
// key of the numbered messages.
QString MessageText(const std::string& keyOrText);
// Expects Apply and Undo disabled and without their glyphs.
void ExpectNotModified(const vcl::TBitBtn* apply, const vcl::TBitBtn* undo);

// W is the window class, Global the pointer the program keeps it in.
template <class W, W*& Global>
class ConfigWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWindowTests(); }
  void SetUp() override {
    StartWindowTest(W::UnitState());
    vcl::Application->CreateForm(Global);
    window = Global;
  }
  void TearDown() override {
    vcl::FreeAndNil(Global);
    window = nullptr;
    EndWindowTest();
  }

  // The language text of the key, as a window shows it.
  static QString Text(std::string_view key) { return LanguageText(key); }
  // The item texts of a combo box.
  static QStringList ItemsOf(vcl::TComboBox* combo) { return ComboItems(combo); }
  // The Configuration children's texts, in tree order.
  QStringList ConfigurationChildren() const { return SecondNodeChildren(window->PageTree()); }
  // The node at this walk position (nullptr past the end).
  vcl::TTreeNode* Node(int walkPosition) const { return NodeAt(window->PageTree(), walkPosition); }
  // Selects the node with this walk position as a click does.
  void SelectNode(int walkPosition) { SelectNodeAt(window->PageTree(), walkPosition); }
  // What the window's check of its settings did: its result, the messages
  // shown (each answered with OK), and the node selected while the first
  // one was shown.
  struct ValidationOutcome {
    bool passed = false;
    QStringList messages;
    vcl::TTreeNode* selectedDuringMessage = nullptr;
  };
  ValidationOutcome Validate() {
    ValidationOutcome outcome;
    script.Then([this, &outcome](vcl::TForm& form) {
      outcome.messages << MessageShown();
      outcome.selectedDuringMessage = SelectedNode(window->PageTree());
      AnswerOk(form);
    });
    outcome.passed = window->ValidateSettings();
    return outcome;
  }
  // Expects each change, made to the window cleared of its modified state,
  // to mark it modified and give Undo its glyph.
  void ExpectEachChangeMarks(std::initializer_list<UserChange> changes) {
    for (const UserChange& change : changes) {
      window->ClearModified();
      change.make();
      EXPECT_TRUE(Modified()) << change.what;
      EXPECT_TRUE(ButtonHasGlyph(window->bbnUndo)) << change.what;
    }
  }
  // Whether Apply is enabled, which is the window's modified state.
  bool Modified() const { return ButtonEnabled(window->bbnApply); }
  // Expects the window unmodified: Apply and Undo disabled, without glyphs.
  void ExpectNotModified() const {
    configtest::ExpectNotModified(window->bbnApply, window->bbnUndo);
  }

  W* window = nullptr;
  vcl::testing::ModalScript script;
};

}  // namespace configtest
