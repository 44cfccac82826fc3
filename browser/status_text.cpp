/*
 * Composes the status-bar text from the counts and the language texts, then cuts it to the size of
 * the field.
 */
#include "browser/status_text.h"

#include "shell/text_format.h"

namespace browser {
namespace {

std::string CountText(int count) {
  return shell::FormatText("  %d  ", {shell::FormatArg::Number(count)});
}

}  // namespace

std::string FitStatusText(std::string text) {
  // One byte is kept for the terminating NUL, so the longest result is 1513 bytes.
  if (text.size() > kStatusTextCapacity - 1) text.resize(kStatusTextCapacity - 1);
  return text;
}

std::string DiscoveryStatusText(int listedCount, int apCount, int stationCount,
                                const shell::LanguageTable& texts) {
  std::string text;
  if (listedCount > 0) {
    if (apCount > 0) {
      text += CountText(apCount) + texts.Text("MAIN_TYPE_AP") + texts.Text("MAIN_TYPE_COMPLEX");
    }
    // The joining word appears only between two parts: 2 access points and 3 stations give both
    // counts with it, 2 and 0 give the access points alone.
    if (apCount > 0 && stationCount > 0) text += texts.Text("MAIN_TYPE_AND");
    if (stationCount > 0) {
      text += CountText(stationCount) + texts.Text("MAIN_TYPE_STATION") +
              texts.Text("MAIN_TYPE_COMPLEX");
    }
  } else {
    text +=
        CountText(listedCount) + texts.Text("MAIN_TYPE_DEVICE") + texts.Text("MAIN_TYPE_COMPLEX");
  }
  text += texts.Text("SM_FINDDEVICES");
  return FitStatusText(std::move(text));
}

}  // namespace browser
