// The KQ642 window as the program makes it (language file, combo texts, the
// message window for its questions), and the device-settings stores of an
// access point and of a station to show in it. Every test gets a new window
// and a clean link state.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

#include "config/kq642/fm_kq642.h"
#include "link/settings/device_settings.h"
#include "vcl/testing/modal.h"

namespace vcl {
class TComboBox;
class TGroupBox;
class TTreeNode;
}  // namespace vcl

namespace kq642test {

// A store as a KQ642 access point reports it: infrastructure, channel 11 in
// Europe, WEP40 with hexadecimal keys, an allow list of two addresses.
devlink::DeviceSettingsRecord AccessPointSettings();
// A station in infrastructure mode, WPA-PSK, in Israel on channel 6.
devlink::DeviceSettingsRecord StationSettings();

// Copies the text into a fixed text field of the store (no NUL when it
// fills the field).
template <size_t N>
void PutText(char (&field)[N], std::string_view text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

class Kq642WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Shows the window for a KQ642 of that role with that store, as the main
  // window does (the window is hidden first when it is shown).
  void ShowDevice(int32_t pattern, const devlink::DeviceSettingsRecord& settings);
  // The language text of the key, as a window shows it.
  static QString Text(std::string_view key);
  // The item texts of a combo box.
  static QStringList ItemsOf(vcl::TComboBox* combo);
  // The Configuration children's texts, in tree order.
  QStringList ConfigurationChildren() const;
  // The node at this walk position (nullptr past the end).
  vcl::TTreeNode* Node(int walkPosition) const;
  // Selects the node with this walk position as a click does.
  void SelectNode(int walkPosition);
  // The one page group box that is visible, or nullptr.
  vcl::TGroupBox* VisiblePage() const;
  // Whether Apply is enabled, which is the window's modified state.
  bool Modified() const;

  config::TfmKQ642* window = nullptr;
  vcl::testing::ModalScript script;
};

// The picture of the form as a user sees it, saved under VELMORA_RENDER_DIR
// (when set) with the file name given.
QImage RenderForm(vcl::TForm& form, const QString& fileName);

}  // namespace kq642test
