// Binds one stored event (OnClick = bbnApplyClick) to a handler value.
#pragma once

#include <any>
#include <string>

namespace vcl {

class TComponent;

enum class EventBind { kBound, kNoSuchEvent, kWrongHandlerType };

EventBind SetEvent(TComponent* component, const std::string& event, const std::any& handler);

}  // namespace vcl
