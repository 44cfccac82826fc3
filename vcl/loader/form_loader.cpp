/*
 * Parses a form description, builds its components under a given form and ties them to the form
 * class through a FormBinding. Loader works in passes over one list of components kept in creation
 * order: create, bind fields, set properties, finish loading, realign, bind events. Because the
 * whole tree exists before the first property is set, a property may refer to a component
 * described further down. Faults in the text are thrown as EReadError with the name of the
 * description and a line.
 */
#include "vcl/loader/form_loader.h"

#include <set>
#include <vector>

#include "vcl/core/exception.h"
#include "vcl/core/win_control.h"
#include "vcl/dfm/dfm_parser.h"
#include "vcl/forms/form.h"
#include "vcl/loader/class_factory.h"
#include "vcl/loader/event_setters.h"
#include "vcl/loader/property_setters.h"
#include "vcl/loader/values.h"
#include "vcl/menus/menu.h"
#include "vcl/resources/embedded_resources.h"

namespace vcl {
namespace {

using dfm::DfmObject;
using dfm::DfmProperty;

// Pairs a parsed object with its component. The object pointer leads into the parse result, which
// must therefore outlive the Loader.
struct Made {
  const DfmObject* object;
  TComponent* component;
};

// An event is "On" followed by a capital: "OnClick" passes, while "On" is too short and "Only"
// fails on its third letter.
bool IsEvent(const std::string& name) {
  return name.size() > 2 && name[0] == 'O' && name[1] == 'n' && std::isupper(name[2]);
}

// The properties that need others set first: the items of a list before its index.
bool SetLast(const std::string& name) {
  return name == "ItemIndex";
}

// Serves a single Load call, since made_ is filled but never cleared.
class Loader {
 public:
  Loader(TForm* form, const FormBinding& binding, const QString& what, const LoadOptions& options)
      : form_(form), binding_(binding), options_(options) {
    reader_.what = what;
    reader_.form = form;
  }

  void Load(const DfmObject& root) {
    // The form goes in first as the component of the root object, so the later passes treat it
    // like the others.
    made_.push_back({&root, form_});
    form_->SetName(QString::fromStdString(root.name));
    for (const DfmObject& child : root.children) Create(child, form_, nullptr);
    // The flag is raised on all components before the first property is set and cleared on all
    // before the first Loaded() call, so no Loaded() meets a component still marked as loading.
    for (const Made& m : made_) m.component->SetLoading(true);
    // Fields come before properties, so a form class that does not match its description fails
    // before any property is set.
    BindFields();
    for (const Made& m : made_) SetProperties(*m.object, m.component);
    for (const Made& m : made_) m.component->SetLoading(false);
    for (const Made& m : made_) m.component->Loaded();
    // Parents first: a parent's placement sizes the children it aligns.
    for (const Made& m : made_) {
      if (auto* container = dynamic_cast<TWinControl*>(m.component)) container->Realign();
    }
    for (const Made& m : made_) BindEvents(*m.object, m.component);
  }

 private:
  [[noreturn]] void Fail(int line, const QString& message) const {
    throw EReadError(QStringLiteral("%1, line %2: %3").arg(reader_.what).arg(line).arg(message));
  }

  // Recurses depth first and records each component before its children, which gives made_ its
  // parents-first order. Two contexts travel down: parent for controls and parentItem for menu
  // items. Under a TMainMenu, for example, parent becomes null and parentItem the menu's root
  // item, so a nested TMenuItem is accepted and a TButton is refused. The form owns every
  // component, however deep it lies.
  void Create(const DfmObject& object, TWinControl* parent, TMenuItem* parentItem) {
    const QString className = QString::fromStdString(object.className);
    TComponent* component = CreateComponent(className, form_);
    if (component == nullptr) Fail(object.line, QStringLiteral("unknown class %1").arg(className));
    component->SetName(QString::fromStdString(object.name));
    made_.push_back({&object, component});
    TWinControl* childParent = parent;
    TMenuItem* childItem = nullptr;
    if (auto* control = dynamic_cast<TControl*>(component)) {
      if (parent == nullptr) {
        Fail(object.line, QStringLiteral("%1 must lie inside a windowed control")
                              .arg(QString::fromStdString(object.name)));
      }
      control->SetParent(parent);
      // Null for a control that is not windowed, so a control nested in it fails the parent check
      // above.
      auto* container = dynamic_cast<TWinControl*>(control);
      childParent = container;
    } else if (auto* item = dynamic_cast<TMenuItem*>(component)) {
      if (parentItem == nullptr) {
        Fail(object.line, QStringLiteral("menu item %1 must lie inside a menu")
                              .arg(QString::fromStdString(object.name)));
      }
      parentItem->Add(item);
      childItem = item;
      childParent = nullptr;
    } else if (auto* menu = dynamic_cast<TMenu*>(component)) {
      childItem = menu->Items();
      childParent = nullptr;
    } else {
      childParent = nullptr;
    }
    for (const DfmObject& child : object.children) Create(child, childParent, childItem);
  }

  void BindFields() {
    std::set<QString> bound;
    for (const Made& m : made_) {
      if (m.component == form_) continue;
      if (binding_.BindField(form_, m.component->Name(), m.component)) {
        bound.insert(m.component->Name());
      }
    }
    for (const QString& field : binding_.FieldNames()) {
      if (bound.count(field) == 0) {
        Fail(1,
             QStringLiteral("the form class has a field %1 that the description lacks").arg(field));
      }
    }
  }

  void SetProperties(const DfmObject& object, TComponent* component) {
    // Holds ItemIndex back until the object's other properties are set. With ItemIndex = 2 written
    // above three Items.Strings, the index is applied once the three items exist.
    std::vector<const DfmProperty*> later;
    for (const DfmProperty& p : object.properties) {
      if (IsEvent(p.name)) continue;
      if (SetLast(p.name)) {
        later.push_back(&p);
        continue;
      }
      Set(object, component, p);
    }
    for (const DfmProperty* p : later) Set(object, component, *p);
  }

  void Set(const DfmObject& object, TComponent* component, const DfmProperty& p) {
    // The ignore list is asked only after the setters refuse a name. Alignment is on that list and
    // still takes effect on a label.
    if (SetProperty(component, p.name, p.value, reader_)) return;
    if (IsIgnoredProperty(p.name)) return;
    Fail(p.line,
         QStringLiteral("%1 has no property %2")
             .arg(QString::fromStdString(object.className), QString::fromStdString(p.name)));
  }

  void BindEvents(const DfmObject& object, TComponent* component) {
    for (const DfmProperty& p : object.properties) {
      if (!IsEvent(p.name)) continue;
      const QString handlerName = reader_.Identifier(p.value);
      const std::any handler = binding_.Handler(form_, handlerName);
      // An empty any means the binding does not know the name. The option excuses only this case:
      // an unknown event or an ill-fitting handler still fails.
      if (!handler.has_value()) {
        if (options_.ignoreMissingHandlers) continue;
        Fail(p.line, QStringLiteral("the form class has no handler %1").arg(handlerName));
      }
      switch (SetEvent(component, p.name, handler)) {
        case EventBind::kBound:
          break;
        case EventBind::kNoSuchEvent:
          Fail(p.line,
               QStringLiteral("%1 has no event %2")
                   .arg(QString::fromStdString(object.className), QString::fromStdString(p.name)));
        case EventBind::kWrongHandlerType:
          Fail(p.line, QStringLiteral("handler %1 does not fit %2")
                           .arg(handlerName, QString::fromStdString(p.name)));
      }
    }
  }

  TForm* form_;
  // Held by reference, so the caller's binding must live until Load returns.
  const FormBinding& binding_;
  LoadOptions options_;
  ValueReader reader_;
  std::vector<Made> made_;
};

}  // namespace

void LoadFormFromText(TForm* form, std::string_view text, const FormBinding& binding,
                      const QString& what, const LoadOptions& options) {
  // Parsing is finished before the form is touched, so a syntax error leaves the form as it was.
  // The result stays alive in this local while Loader points into it.
  const dfm::DfmParseResult parsed = dfm::ParseFormDescription(text);
  if (!parsed.ok()) {
    throw EReadError(
        QStringLiteral("%1, %2").arg(what, QString::fromStdString(parsed.error.ToString())));
  }
  Loader(form, binding, what, options).Load(*parsed.root);
}

void LoadFormFromText(TForm* form, std::string_view text, const FormBinding& binding,
                      const QString& what) {
  LoadFormFromText(form, text, binding, what, LoadOptions{});
}

void LoadForm(TForm* form, const QString& resourceName, const FormBinding& binding) {
  // The resource name also serves as the name of the description in later messages.
  const auto bytes = FindEmbeddedResource(resourceName.toStdString());
  if (!bytes) throw EReadError(QStringLiteral("No stored form description %1").arg(resourceName));
  LoadFormFromText(form, *bytes, binding, resourceName);
}

}  // namespace vcl
