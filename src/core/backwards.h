#pragma once

#include <iterator>

namespace jiaye {

// A container walked from its back: for (const Row& row : Backwards(rows)). Clang 14 cannot compile the standard
// library's reverse view of GCC 12, and the static analysis has to read every file.
template <class Container>
class Backwards {
 public:
  explicit Backwards(Container& container) : container_(container) {}

  auto begin() const { return std::rbegin(container_); }
  auto end() const { return std::rend(container_); }

 private:
  Container& container_;
};

}  // namespace jiaye
