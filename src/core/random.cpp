/*
 * Draws from two separate generators, so that decorative draws never shift the sequence behind the
 * rules. Seed sets both, and replays depend on the same draws being made in the same order.
 */
#include "core/random.h"

#include <algorithm>
#include <random>

#include "core/numbers.h"

namespace jiaye {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device()()};
  return generator;
}

std::mt19937_64 decorativeGenerator;

int Draw(std::mt19937_64& generator, int from, int to) {
  if (to <= from) return from;
  // The standard distributions differ between libraries, which would break replays. The bias here is below 2^-32.
  const auto span = static_cast<uint64_t>(int64_t{to} - from);
  // The span is formed in 64 bits because the distance between two ints can overflow an int. An
  // empty range returned earlier without using up a draw.
  return static_cast<int>(from + static_cast<int64_t>(generator() % span));
}

}  // namespace

void RandomTool::Seed(uint64_t seed) {
  Generator().seed(seed);
  decorativeGenerator.seed(seed);
}

int RandomTool::GetRandom(int from, int to) { return Draw(Generator(), from, to); }

int RandomTool::GetDecorative(int from, int to) { return Draw(decorativeGenerator, from, to); }

float RandomTool::GetRandom(float from, float to) {
  // Works in whole hundredths: 0.5 to 1.25 draws from 50 to 124, giving 0.50 to 1.24.
  return static_cast<float>(GetRandom(Trunc(from * 100), Trunc(std::max(from, to) * 100))) * 0.01f;
}

bool RandomTool::GetRandom(int chance) {
  constexpr int kScale = 10000;
  int centre = GetRandom(0, kScale);
  const int draw = GetRandom(0, kScale);
  // The draw must fall strictly inside a window around the centre, which is shifted to stay within
  // the scale. For a chance of 2500, half is 1250; a centre of 400 moves to 1250, and draws 1 to
  // 2499 succeed.
  const int half = chance / 2;
  if (centre - half < 0) centre = half;
  if (centre + half > kScale) centre = kScale - half;
  return centre - half < draw && draw < centre + half;
}

}  // namespace jiaye
