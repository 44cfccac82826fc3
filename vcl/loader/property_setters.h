// Sets one stored property on a component, by the component's class.
#pragma once

#include <string>

#include "vcl/dfm/form_description.h"
#include "vcl/loader/values.h"

namespace vcl {

class TComponent;

// False when the class has no such property.
bool SetProperty(TComponent* component, const std::string& name, const dfm::DfmValue& value,
                 const ValueReader& reader);

// Properties that only touch the look on the original platform; read and left alone.
bool IsIgnoredProperty(const std::string& name);

}  // namespace vcl
