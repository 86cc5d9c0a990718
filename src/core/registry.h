#pragma once

#include <typeindex>

#include "core/faults.h"
#include "core/owner.h"
#include "core/type_name.h"

namespace jiaye {

// Anything that can stand in the registry.
class BaseInter : public Owner {
 public:
  virtual ~BaseInter() = default;

  // Runs right after the object has been registered.
  virtual void OnAddGM() {}

  // Runs once, after the object has been made from its template.
  virtual void Init() {}
};

// The registry through which screens and long-lived managers find each other: at most one object per type.
// It owns nothing, and never hands out an object that is gone. Main thread only.
class ObjectManage {
 public:
  // Replaces the entry of type T. The key is T itself, not the object's own class.
  template <class T>
  static void AddSceneObject(T& object) {
    Store(typeid(T), &object);
    object.OnAddGM();
  }

  // Null when there is none.
  template <class T>
  static T* GetObject() {
    return static_cast<T*>(Lookup(typeid(T)));
  }

  // For an object that has to be there.
  template <class T>
  static T& Require() {
    if (T* object = GetObject<T>()) return *object;
    Fail("nothing is registered as {}", TypeName(typeid(T)));
  }

  template <class T>
  static void DelectObject() {
    Store(typeid(T), nullptr);
  }

  // Forgets every entry. The objects themselves live on.
  static void Destroy();

  // Forgets the entries of objects that are gone. They read as absent already; this only keeps the list short.
  static void ClearNullObject();

 private:
  static void Store(std::type_index type, BaseInter* object);
  static BaseInter* Lookup(std::type_index type);
};

}  // namespace jiaye
