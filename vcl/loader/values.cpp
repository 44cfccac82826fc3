/*
 * Turns parsed description values into the library's own types, checking a value's kind before
 * using its content. A mismatch goes to Fail, which throws EReadError, so the code after a check
 * can rely on the kind. Color, Reference and Enum build on Identifier, and Strings builds on
 * String, so a failure inside them reads like any other.
 */
#include "vcl/loader/values.h"

#include "vcl/core/exception.h"
#include "vcl/forms/form.h"

namespace vcl {

using dfm::DfmValue;

void ValueReader::Fail(const DfmValue& value, const QString& message) const {
  throw EReadError(QStringLiteral("%1, line %2: %3").arg(what).arg(value.line).arg(message));
}

int ValueReader::Int(const DfmValue& value) const {
  if (value.kind != DfmValue::Kind::kInteger) {
    Fail(value, QStringLiteral("an integer is expected"));
  }
  return static_cast<int>(value.integer);
}

bool ValueReader::Bool(const DfmValue& value) const {
  if (value.kind != DfmValue::Kind::kBoolean)
    Fail(value, QStringLiteral("True or False is expected"));
  return value.boolean;
}

QString ValueReader::String(const DfmValue& value) const {
  if (value.kind != DfmValue::Kind::kString) Fail(value, QStringLiteral("a string is expected"));
  return QString::fromStdString(value.text);
}

QString ValueReader::Identifier(const DfmValue& value) const {
  if (value.kind != DfmValue::Kind::kIdentifier) Fail(value, QStringLiteral("a name is expected"));
  return QString::fromStdString(value.text);
}

QString ValueReader::File(const DfmValue& value) const {
  if (value.kind != DfmValue::Kind::kFileReference) {
    Fail(value, QStringLiteral("a file reference is expected"));
  }
  return QString::fromStdString(value.text);
}

QStringList ValueReader::Strings(const DfmValue& value) const {
  if (value.kind != DfmValue::Kind::kList) Fail(value, QStringLiteral("a list is expected"));
  QStringList strings;
  // Reading through String means one item that is not a string rejects the whole list, and the
  // error carries that item's line.
  for (const DfmValue& item : value.list) strings.append(String(item));
  return strings;
}

QStringList ValueReader::Names(const DfmValue& value) const {
  if (value.kind != DfmValue::Kind::kSet) Fail(value, QStringLiteral("a set is expected"));
  QStringList names;
  for (const std::string& name : value.names) names.append(QString::fromStdString(name));
  return names;
}

TColor ValueReader::Color(const DfmValue& value) const {
  // A number is taken as the colour itself, with no name lookup. Any other kind has to pass
  // Identifier, so a quoted colour name is refused.
  if (value.kind == DfmValue::Kind::kInteger) return static_cast<TColor>(value.integer);
  const auto color = ColorFromName(Identifier(value));
  if (!color) Fail(value, QStringLiteral("unknown colour %1").arg(Identifier(value)));
  // Fail does not return, so the optional holds a colour here.
  return *color;
}

TComponent* ValueReader::Reference(const DfmValue& value) const {
  const QString name = Identifier(value);
  TComponent* component = form->FindComponent(name);
  if (component == nullptr) Fail(value, QStringLiteral("no component %1").arg(name));
  return component;
}

}  // namespace vcl
