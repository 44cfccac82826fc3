// The application object for test programs: made once, offscreen, and kept
// for the whole run. Qt's offscreen platform warnings are filtered out.
#pragma once

namespace vcl::testing {

// Makes QApplication and vcl::Application on first use.
void StartApplication();

// Undoes what one test may leave behind: a Terminate, a minimised state,
// the screen cursor.
void ResetApplicationState();

}  // namespace vcl::testing
