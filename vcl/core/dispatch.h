// The one trampoline between Qt and the handlers: every event raised from a
// Qt signal or Qt event goes through RunHandler, which catches what a handler
// throws (Qt is not exception-safe) and hands it to the application.
// Events raised by the program's own property changes are called directly,
// so that an exception reaches the code that made the change.
#pragma once

#include <functional>

namespace vcl {

class TComponent;

// Runs body unless sender is being destroyed; an exception that escapes it
// goes to Application->HandleException(sender).
void RunHandler(TComponent* sender, const std::function<void()>& body);

// Where exceptions go; the application installs itself here.
using ExceptionSink = void (*)(TComponent* sender);
void SetExceptionSink(ExceptionSink sink);

}  // namespace vcl
