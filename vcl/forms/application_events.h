// TApplicationEvents: puts the application's events on a form.
#pragma once

#include "vcl/core/component.h"
#include "vcl/core/events.h"

namespace vcl {

class TApplicationEvents : public TComponent {
 public:
  explicit TApplicationEvents(TComponent* owner);
  ~TApplicationEvents() override;

  // Raised inside Application->Minimize and Application->Restore.
  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;
  // The program lost the input focus to another program.
  TNotifyEvent OnDeactivate;
};

}  // namespace vcl
