// What a form class gives the loader: its component fields and its event
// handlers, each by the name its stored description uses.
//
//   const vcl::FormBinding& TMessageForm::Binding() {
//     static const auto binding = vcl::Bindings<TMessageForm>()
//         .Field("Label1", &TMessageForm::Label1)
//         .Handler("Timer1Timer", &TMessageForm::Timer1Timer);
//     return binding;
//   }
#pragma once

#include <QString>
#include <any>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "vcl/core/component.h"
#include "vcl/core/exception.h"

namespace vcl {

class TForm;

class FormBinding {
 public:
  virtual ~FormBinding() = default;
  // Stores the component in the field of that name: false when the class has
  // no such field; EReadError when the field is of another type.
  virtual bool BindField(TForm* form, const QString& name, TComponent* component) const = 0;
  // The handler of that name bound to the form, as an event value (an empty
  // value when the class has no such handler).
  virtual std::any Handler(TForm* form, const QString& name) const = 0;
  virtual std::vector<QString> FieldNames() const = 0;
};

// A binding with no fields and no handlers (forms made in code, the renderer).
class NoBinding : public FormBinding {
 public:
  bool BindField(TForm*, const QString&, TComponent*) const override { return false; }
  std::any Handler(TForm*, const QString&) const override { return {}; }
  std::vector<QString> FieldNames() const override { return {}; }
};

template <class F>
class Bindings : public FormBinding {
 public:
  // The member may be a field of one of F's base classes (a set of fields
  // that several form classes share).
  template <class T, class C>
  requires std::is_base_of_v<C, F> Bindings& Field(const char* name, T* C::*field) {
    T* F::*member = field;
    fields_[QString::fromLatin1(name)] = [member, name](TForm* form, TComponent* component) {
      T* typed = dynamic_cast<T*>(component);
      if (typed == nullptr) {
        throw EReadError(QStringLiteral("Field %1 does not fit the component's class")
                             .arg(QString::fromLatin1(name)));
      }
      static_cast<F*>(form)->*member = typed;
    };
    return *this;
  }

  template <class... Args>
  Bindings& Handler(const char* name, void (F::*method)(Args...)) {
    handlers_[QString::fromLatin1(name)] = [method](TForm* form) -> std::any {
      F* typed = static_cast<F*>(form);
      return std::function<void(Args...)>(
          [typed, method](Args... args) { (typed->*method)(std::forward<Args>(args)...); });
    };
    return *this;
  }

  bool BindField(TForm* form, const QString& name, TComponent* component) const override {
    auto it = fields_.find(name);
    if (it == fields_.end()) return false;
    it->second(form, component);
    return true;
  }

  std::any Handler(TForm* form, const QString& name) const override {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? std::any() : it->second(form);
  }

  std::vector<QString> FieldNames() const override {
    std::vector<QString> names;
    for (const auto& [name, bind] : fields_) names.push_back(name);
    return names;
  }

 private:
  std::map<QString, std::function<void(TForm*, TComponent*)>> fields_;
  std::map<QString, std::function<std::any(TForm*)>> handlers_;
};

}  // namespace vcl
