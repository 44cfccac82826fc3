// Makes a component of the library from its class name in a description.
#pragma once

#include <QString>

namespace vcl {

class TComponent;

// nullptr for a class the library does not have.
TComponent* CreateComponent(const QString& className, TComponent* owner);

}  // namespace vcl
