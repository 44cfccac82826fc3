#include "vcl/core/dispatch.h"

#include <QtGlobal>
#include <exception>

#include "vcl/core/component.h"

namespace vcl {
namespace {
ExceptionSink sink = nullptr;
}

void SetExceptionSink(ExceptionSink newSink) {
  sink = newSink;
}

void RunHandler(TComponent* sender, const std::function<void()>& body) {
  if (sender != nullptr && sender->Destroying()) return;
  try {
    body();
  } catch (...) {
    if (sink != nullptr) {
      sink(sender);  // called inside the catch block: it may rethrow to inspect
    } else {
      qWarning("vcl: an exception escaped an event handler");
    }
  }
}

}  // namespace vcl
