#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace jiaye {

// Throws a std::runtime_error with a formatted message that says what is wrong and where.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Records a bug that the game survives. It is logged for players, and fails the test or the driver's command.
void ReportFault(std::string_view where, std::string_view what);

// The faults reported since the last call.
std::vector<std::string> TakeFaults();

// Runs one handler or frame step, so that its failure does not take the game down.
template <class Step>
void Guarded(std::string_view where, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    ReportFault(where, error.what());
  }
}

}  // namespace jiaye
