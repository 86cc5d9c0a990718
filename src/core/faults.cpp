#include "core/faults.h"

#include <mutex>
#include <utility>

#include "core/log.h"

namespace jiaye {
namespace {

// Nobody collects the faults in a player's game, where one that recurs every frame must not eat the memory.
constexpr size_t kMostKept = 20;

std::mutex faultsLock;
std::vector<std::string> faults;

}  // namespace

void ReportFault(std::string_view where, std::string_view what) {
  std::string line = fmt::format("{}: {}", where, what);
  Log::Error(line);
  const std::lock_guard lock(faultsLock);
  if (faults.size() < kMostKept) faults.push_back(std::move(line));
}

std::vector<std::string> TakeFaults() {
  const std::lock_guard lock(faultsLock);
  return std::exchange(faults, {});
}

}  // namespace jiaye
