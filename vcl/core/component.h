// The base classes of every object of the library: TObject (the Sender of
// events) and TComponent (Name, Tag, Owner; owns and frees its components).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace vcl {

class TObject {
 public:
  virtual ~TObject() = default;

  // Runs just before the object is deleted by Free or by its owner, while the
  // whole object still exists (forms raise OnDestroy here).
  virtual void BeforeDestruction() {}
};

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const QString& Name() const { return name_; }
  virtual void SetName(const QString& name) { name_ = name; }
  intptr_t Tag() const { return tag_; }
  void SetTag(intptr_t tag) { tag_ = tag; }
  TComponent* Owner() const { return owner_; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  // The owned component with that name (case-insensitive), or nullptr.
  TComponent* FindComponent(const QString& name) const;

  // True from BeforeDestruction (or the start of the destructor) on: events
  // of a component that is being destroyed are not raised any more.
  bool Destroying() const { return destroying_; }
  void BeforeDestruction() override;

  // While a stored description is read into the component, derived values
  // (label sizes) wait; Loaded runs once every property is set.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }
  virtual void Loaded() {}

 protected:
  // Called when a component owned by this one goes away.
  virtual void ComponentRemoved(TComponent*) {}

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);

  QString name_;
  intptr_t tag_ = 0;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  bool destroying_ = false;
  bool loading_ = false;
};

// Destroys an object the way the form code does ("Free"): BeforeDestruction,
// then delete. Does nothing for nullptr.
void Free(TObject* object);

// Frees the object and sets the pointer to nullptr.
template <class T>
void FreeAndNil(T*& object) {
  T* doomed = object;
  object = nullptr;
  Free(doomed);
}

}  // namespace vcl
