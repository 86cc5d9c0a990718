#include "scenarios/sudden_death.h"

#include <cerrno>

namespace {

// Renames that may still happen; negative while no death is staged.
int allowed = -1;
int tried = 0;

}  // namespace

// The linker sends this program's renames through here (see tests/CMakeLists.txt).
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_rename(const char* from, const char* to);

int __wrap_rename(const char* from, const char* to) {
  if (allowed < 0) return __real_rename(from, to);
  ++tried;
  if (allowed == 0) {
    errno = EIO;
    return -1;
  }
  --allowed;
  return __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace jiaye {

void SuddenDeath::After(int renames, const std::function<void()>& step) {
  allowed = renames;
  tried = 0;
  step();
  allowed = -1;
}

int SuddenDeath::Tried() { return tried; }

}  // namespace jiaye
