#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/owner.h"

namespace jiaye {

// A list of callbacks, each of which ends with its owner.
// While the event is being raised, a callback may subscribe, end other callbacks, or destroy the event itself.
template <class... Args>
class Event {
 public:
  void Subscribe(const Owner& owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners_, [](const auto& listener) { return listener->watch.expired(); });
    listeners_.push_back(std::make_shared<Listener>(Listener{owner.GetWatch(), std::move(callback)}));
  }

  void Clear() {
    for (const auto& listener : listeners_) listener->watch.reset();
    listeners_.clear();
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (!listener->watch.expired()) return true;
    }
    return false;
  }

  // Runs the callbacks in the order of subscription. Those added meanwhile wait for the next time.
  void Raise(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (!listener->watch.expired()) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    Owner::Watch watch;
    std::function<void(Args...)> callback;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace jiaye
