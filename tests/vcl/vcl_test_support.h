// Shared fixture of the window-layer tests: the offscreen application, and
// forms that a test leaves behind are freed after it.
#pragma once

#include <gtest/gtest.h>

#include "vcl/forms/application.h"
#include "vcl/forms/form.h"
#include "vcl/testing/application.h"

namespace vcl {

class VclTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartApplication(); }
  void TearDown() override {
    while (!AllForms().empty()) Free(AllForms().back());
    Application->ProcessMessages();
    testing::ResetApplicationState();
  }

  // A bare form made as the program makes its forms.
  static TForm* NewForm(int clientWidth = 300, int clientHeight = 200) {
    TForm* form = CreateForm<TForm>(nullptr);
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
    return form;
  }
};

}  // namespace vcl
