/*
 * Keeps each object on the application's list while it lives; one made before Application exists
 * is not entered.
 */
#include "vcl/forms/application_events.h"

#include "vcl/forms/application.h"

namespace vcl {

TApplicationEvents::TApplicationEvents(TComponent* owner) : TComponent(owner) {
  if (Application != nullptr) Application->AddEvents(this);
}

TApplicationEvents::~TApplicationEvents() {
  if (Application != nullptr) Application->RemoveEvents(this);
}

}  // namespace vcl
