#pragma once

#include <stdexcept>
#include <string>

namespace jiaye {

// The message of the error that a step throws, or nothing when it succeeds.
template <class Step>
std::string ErrorOf(Step step) {
  try {
    step();
    return {};
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

}  // namespace jiaye
