// Reading the typed values of a description into the library's types, with
// the line in every complaint.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "vcl/core/color.h"
#include "vcl/dfm/form_description.h"

namespace vcl {

class TForm;
class TComponent;

struct ValueReader {
  QString what;  // the description, for messages
  TForm* form = nullptr;

  [[noreturn]] void Fail(const dfm::DfmValue& value, const QString& message) const;

  int Int(const dfm::DfmValue& value) const;
  bool Bool(const dfm::DfmValue& value) const;
  QString String(const dfm::DfmValue& value) const;
  QString Identifier(const dfm::DfmValue& value) const;
  QString File(const dfm::DfmValue& value) const;
  QStringList Strings(const dfm::DfmValue& value) const;
  QStringList Names(const dfm::DfmValue& value) const;
  TColor Color(const dfm::DfmValue& value) const;
  // A component of the form named by an identifier.
  TComponent* Reference(const dfm::DfmValue& value) const;

  // One of the named constants.
  template <class E>
  E Enum(const dfm::DfmValue& value, std::initializer_list<std::pair<const char*, E>> names) const {
    const QString name = Identifier(value);
    for (const auto& [text, constant] : names) {
      if (name == QLatin1String(text)) return constant;
    }
    Fail(value, QStringLiteral("unknown value %1").arg(name));
  }
};

}  // namespace vcl
