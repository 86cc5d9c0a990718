/*
 * Writes prefixed lines to standard error, informational ones only when verbose.
 */
#include "core/log.h"

#include <atomic>
#include <cstdio>

namespace jiaye::Log {
namespace {

std::atomic<bool> isVerbose = false;

// The length is passed because a string_view need not end in a null.
void Write(std::string_view line) { std::fprintf(stderr, "jiaye: %.*s\n", static_cast<int>(line.size()), line.data()); }

}  // namespace

void SetVerbose(bool verbose) { isVerbose = verbose; }

void Info(std::string_view line) {
  if (isVerbose) Write(line);
}

void Error(std::string_view line) { Write(line); }

}  // namespace jiaye::Log
