/*
 * Keeps the ownership tree: a constructor enters the component in its owner's list, and a
 * destructor frees what it owns before leaving that list. Free first marks the whole subtree as
 * being destroyed, then deletes.
 */
#include "vcl/core/component.h"

#include <algorithm>

namespace vcl {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_ != nullptr) owner_->Insert(this);
}

TComponent::~TComponent() {
  destroying_ = true;
  // Last created first, as the owner frees its components.
  while (!components_.empty()) Free(components_.back());
  // The owner's freeing loop ends only because each child takes itself off the list here.
  if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::BeforeDestruction() {
  destroying_ = true;
  for (TComponent* component : components_) component->BeforeDestruction();
}

TComponent* TComponent::FindComponent(const QString& name) const {
  for (TComponent* component : components_) {
    if (component->Name().compare(name, Qt::CaseInsensitive) == 0) return component;
  }
  return nullptr;
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
}

void TComponent::Remove(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  ComponentRemoved(component);
}

void Free(TObject* object) {
  if (object == nullptr) return;
  object->BeforeDestruction();
  delete object;
}

}  // namespace vcl
