// Every language text of the KQ642 window: the tree by walk position, the
// captions of each page, the two list views' columns and the buttons. The
// TCP/IP page keeps the texts of the stored description.
#include "config/shared/language_texts.h"

#include <string_view>

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/shared/language_captions.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

// The 12 stored nodes in walk order; whatever the stored texts say, the
// Configuration children read General, Encryption, Advanced at run time.
constexpr std::string_view kTreeKeys[] = {
    "KQ642_TVW_INFORMATION", "KQ642_TVW_GENERAL",  "KQ642_TVW_CONFIGURATION", "KQ642_TVW_GENERAL",
    "KQ642_TVW_ENCRYPTION",  "KQ642_TVW_ADVANCED", "KQ642_TVW_STATISTICS",    "KQ642_TVW_APBROWSER",
    "KQ642_TVW_ADVANCE",     "KQ642_TVW_UPGRADE",  "KQ642_TVW_PASSWORD",      "KQ642_TVW_LOGOUT"};
constexpr int kEncryptionPosition = 4;
constexpr int kPasswordPosition = 10;
constexpr int kLogoutPosition = 11;

}  // namespace

void TfmKQ642::ApplyLanguage() {
  ApplyTreeTexts(*this, kTreeKeys, [](int position, vcl::TTreeNode* node) {
    if (position == kEncryptionPosition) kq642::EncryptionNode = node;
    if (position == kPasswordPosition) kq642::PasswordNode = node;
    if (position == kLogoutPosition) kq642::LogoutNode = node;
  });
  const Keys key("KQ642_");
  // Information; its headline's text follows the role (FormShow).
  ApplyInformationTexts(*this, key);
  ApplyGeneralTexts(*this, key, "KQ642_NAME");
  ApplyEncryptionTexts(*this, key);
  ApplyAccessControlTexts(*this, key);

  // Advanced; its three titles are plain captions in this window.
  SetCaptions({{labConfAdv1, "KQ642_ADVANCED_TITLE1"},
               {labHiddenAP, "KQ642_ADVANCED_TITLE2"},
               {labAnyIP, "KQ642_ADVANCED_TITLE3"}});
  ApplyAdvancedTexts(*this, key);

  ApplyListTexts(*this, key);
  ApplyAdvanceTexts(*this, key);
}

}  // namespace config
