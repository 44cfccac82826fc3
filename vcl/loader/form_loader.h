// Reads a stored form description into a form: the components are made and
// placed, the properties set (no event is bound yet, so none runs; Items
// before ItemIndex), the controls aligned, and then the events bound to the
// form's handlers by name. The form class calls this first thing in its
// constructor; OnCreate follows the constructor (vcl::CreateForm).
#pragma once

#include <QString>
#include <string_view>

#include "vcl/loader/bindings.h"

namespace vcl {

class TForm;

// From the embedded forms/ files ("MessageForm.dfm"). EReadError (with the
// line) on any fault.
void LoadForm(TForm* form, const QString& resourceName, const FormBinding& binding);
// From text; `what` names it in messages.
void LoadFormFromText(TForm* form, std::string_view text, const FormBinding& binding,
                      const QString& what);

struct LoadOptions {
  // Leave events whose handler the binding lacks unbound instead of failing
  // (the renderer shows descriptions without their form class).
  bool ignoreMissingHandlers = false;
};
void LoadFormFromText(TForm* form, std::string_view text, const FormBinding& binding,
                      const QString& what, const LoadOptions& options);

}  // namespace vcl
