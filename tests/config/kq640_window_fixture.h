// The KQ640 window as the program makes it (language file, combo texts, the
// message window for its questions), and the device-settings stores of an
// access point and of a station to show in it. Every test gets a new window
// and a clean link state.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string_view>

#include "config/kq640/fm_kq640plus.h"
#include "link/settings/device_settings.h"
#include "vcl/testing/modal.h"

namespace kq640test {

// A store as an access point reports it: mode AP, infrastructure, channel 6
// in the United States, WEP128 with ASCII keys, DHCP off.
devlink::DeviceSettingsRecord AccessPointSettings();
// A station in infrastructure mode, no security, DHCP on.
devlink::DeviceSettingsRecord StationSettings();

// Copies the text into a fixed text field of the store.
template <size_t N>
void PutText(char (&field)[N], std::string_view text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

class Kq640WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Shows the window for a device of that model with that store, as the
  // main window does (the window is hidden first when it is shown).
  void ShowDevice(std::string_view model, const devlink::DeviceSettingsRecord& settings);
  // The language text of the key, as a window shows it.
  static QString Text(std::string_view key);
  // The item texts of a combo box.
  static QStringList ItemsOf(vcl::TComboBox* combo);
  // The Configuration children's texts, in tree order.
  QStringList ConfigurationChildren() const;
  // Selects the node with this walk position as a click does.
  void SelectNode(int walkPosition);

  config::TfmKQ640Plus* window = nullptr;
  vcl::testing::ModalScript script;
};

// The picture of the form as a user sees it, saved under VELMORA_RENDER_DIR
// (when set) with the file name given.
QImage RenderForm(vcl::TForm& form, const QString& fileName);

}  // namespace kq640test
