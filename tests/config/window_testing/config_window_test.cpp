/*
 * Supplies the set-up, tear-down and control readers that the fixtures of the configuration
 * windows call. StartWindowTests runs once per suite and loads the language file before the combo
 * texts are built; StartWindowTest and EndWindowTest enclose each test. They share state that
 * outlives a window: the link state, the browser flags, the unit's gates and the global message
 * window. The remaining functions read or drive the controls passed to them, and RenderForm turns
 * a form into a framed picture.
 */
#include "tests/config/window_testing/config_window_test.h"

#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "browser/browse_state.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tools/form_renderer/window_frame.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/testing/application.h"
#include "vcl/testing/user_input.h"

namespace configtest {

devlink::DeviceSettingsRecord StationStore() {
  devlink::DeviceSettingsRecord s;
  s.networkType = 1;
  s.bgMode = 0;
  s.transmitRate = 255;
  s.authentication = 2;
  s.keyFormat = 1;
  s.rtsThreshold = 2347;
  s.fragmentThreshold = 2346;
  s.beaconInterval = 100;
  s.dtimPeriod = 1;
  s.preamble = 2;
  s.dhcpClient = 1;
  s.linkQuality = 40;
  s.stationState = 1;
  return s;
}

QImage RenderForm(vcl::TForm& form, const QString& fileName) {
  // Pending events are handled before the grab, in three rounds so that work posted by one round
  // is still done by the next.
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  const QImage picture =
      FrameWindow(form.Widget()->grab().toImage(), form.Caption(), form.BorderStyle());
  // Without the variable nothing is written and the caller still gets the picture.
  if (const char* folder = std::getenv("VELMORA_RENDER_DIR")) {
    QDir().mkpath(QString::fromLocal8Bit(folder));
    picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(fileName), "PNG");
  }
  return picture;
}

void StartWindowTests() {
  vcl::testing::StartApplication();
  // The language folder is "Language/" under the current directory.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(VELMORA_SOURCE_DIR);
  const bool opened = shell::LoadLanguageFile().opened;
  // The old directory comes back before the assertion, because a failed ASSERT_TRUE returns at
  // once and would leave the process in the source folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(opened);
  shell::BuildComboTexts();
}

void StartWindowTest(config::WindowUnitState& unit) {
  devlink::ResetLinkState();
  browser::AnimationEnabled = 1;
  browser::OperationInProgress = 0;
  browser::ConfigJustFetched = 0;
  // The gates belong to the unit and not to a window, so a test that leaves SuppressChanges at 1
  // would otherwise keep the next test's changes from marking anything.
  unit.SuppressChanges = 0;
  unit.RefillOnly = 0;
  unit.InModeCascade = 0;
  unit.PreviousCountryIndex = 0;
  vcl::Application->CreateForm(shell::MessageForm);
}

void EndWindowTest() {
  vcl::FreeAndNil(shell::MessageForm);
  // Events still queued are handled before the application and link state are reset, so that they
  // cannot alter the fresh state.
  vcl::Application->ProcessMessages();
  vcl::testing::ResetApplicationState();
  devlink::ResetLinkState();
}

vcl::TTreeNode* NodeAt(vcl::TTreeView* tree, int walkPosition) {
  vcl::TTreeNode* node = tree->Items()->GetFirstNode();
  // Position 0 is the first node and position 2 lies two GetNext steps further; an empty tree
  // gives nullptr at once.
  for (int i = 0; i < walkPosition && node != nullptr; ++i) node = node->GetNext();
  return node;
}

void SelectNodeAt(vcl::TTreeView* tree, int walkPosition) {
  vcl::TTreeNode* node = NodeAt(tree, walkPosition);
  // A failure leaves only this function, so the calling test goes on with the old selection.
  ASSERT_NE(node, nullptr) << walkPosition;
  vcl::testing::UserSelectNode(tree, node);
}

QStringList SecondNodeChildren(vcl::TTreeView* tree) {
  QStringList texts;
  // The tree must hold at least two top-level nodes, as neither step is checked for nullptr.
  vcl::TTreeNode* configuration = tree->Items()->GetFirstNode()->GetNextSibling();
  for (int i = 0; i < configuration->Count(); ++i) texts << configuration->Item(i)->Text();
  return texts;
}

vcl::TTreeNode* SelectedNode(vcl::TTreeView* tree) {
  return tree->Selected();
}

QString MessageShown() {
  return shell::MessageForm->Label1->Caption();
}

void AnswerOk(vcl::TForm& form) {
  form.SetModalResult(shell::kMessageOk);
}

QString MessageText(const std::string& keyOrText) {
  for (const shell::NumberedMessage& entry : shell::kNumberedMessages) {
    // Only the first key of a message is compared; a key that stands second in an entry comes back
    // as plain text.
    if (entry.textKeys[0] == keyOrText) return LanguageText(keyOrText);
  }
  return QString::fromStdString(keyOrText);
}

bool ButtonEnabled(const vcl::TBitBtn* button) {
  return button->Enabled();
}

bool ButtonHasGlyph(const vcl::TBitBtn* button) {
  return button->HasGlyph();
}

QString LanguageText(std::string_view key) {
  return shell::LangDisplayText(key);
}

QStringList ComboItems(vcl::TComboBox* combo) {
  return combo->Items()->List();
}

QString Address(const vcl::TMaskEdit* field) {
  return field->Text().remove(QChar(' '));
}

void ExpectNotModified(const vcl::TBitBtn* apply, const vcl::TBitBtn* undo) {
  EXPECT_FALSE(apply->Enabled());
  EXPECT_FALSE(undo->Enabled());
  EXPECT_FALSE(apply->HasGlyph());
  EXPECT_FALSE(undo->HasGlyph());
}

}  // namespace configtest
