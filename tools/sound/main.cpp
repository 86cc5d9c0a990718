/*
 * Renders a score file into a WAVE file; any failure goes to standard error with exit code 1.
 */
#include <fmt/core.h>

#include "core/atomic_file.h"
#include "core/faults.h"
#include "sound/performance.h"

int main(int argc, char** argv) {
  using namespace jiaye;
  try {
    if (argc != 3) Fail("usage: jiaye-sound SCORE WAVE");
    ReplaceFile(argv[2], ToWave(Perform(ReadScore(argv[1]))));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
