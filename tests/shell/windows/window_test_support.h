// Shared fixture of the window tests: the offscreen application, the shipped English language
// file loaded once as the program loads it, and every form a test leaves behind freed after it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>

#include "shell/display_text.h"
#include "shell/language.h"
#include "vcl/forms/application.h"
#include "vcl/forms/form.h"
#include "vcl/testing/application.h"

namespace shell::testing {

class ShellWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vcl::testing::StartApplication();
    // The language folder is "Language/" under the current directory; the source tree has it.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(VELMORA_SOURCE_DIR);
    const bool opened = LoadLanguageFile().opened;
    std::filesystem::current_path(before);
    ASSERT_TRUE(opened);
  }

  void TearDown() override {
    while (!vcl::AllForms().empty()) vcl::Free(vcl::AllForms().back());
    vcl::Application->ProcessMessages();
    vcl::testing::ResetApplicationState();
  }

  static QString Text(std::string_view key) { return LangDisplayText(key); }
};

// Saves the picture of a form as the user sees it (title bar and border drawn around it) under
// the folder of VELMORA_RENDER_DIR, when it is set; returns the picture.
QImage RenderForm(vcl::TForm& form, const QString& fileName);

}  // namespace shell::testing
