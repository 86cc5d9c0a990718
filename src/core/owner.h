#pragma once

#include <functional>
#include <memory>

namespace jiaye {

using Action = std::function<void()>;

// Anything on whose behalf a callback waits: a subscription, a clock action, a tween, a dialog button.
// Whoever stores the callback keeps a Watch beside it and drops the callback once the owner is gone.
// Derive from it, or hold one as a member and Renew it to cancel a whole group of callbacks.
class Owner {
 public:
  using Watch = std::weak_ptr<const void>;

  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  Watch GetWatch() const { return token_; }

  // Ends every callback registered so far. Later ones live on.
  void Renew() { token_ = std::make_shared<char>(); }

  // Ends every callback, now and later, for an object that is finished but not yet deleted.
  void Expire() { token_.reset(); }

  // Wraps a callback so that it does nothing once this owner is gone.
  template <class Callback>
  auto Bind(Callback callback) const {
    return [watch = GetWatch(), callback = std::move(callback)](auto&&... args) {
      if (!watch.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// A pointer to an Owner that reads as null once the object is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object), watch_(object ? object->GetWatch() : Owner::Watch()) {}

  T* Get() const { return watch_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* object_ = nullptr;
  Owner::Watch watch_;
};

}  // namespace jiaye
