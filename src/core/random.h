#pragma once

#include <cstdint>

// All chance in the rules comes from one generator, so that one seed replays a whole game. Main thread only.
namespace jiaye {
inline namespace TarnelTool {
namespace RandomTool {

// Until this is called, every run of the program draws differently.
void Seed(uint64_t seed);

// Uniform in [from, to), or `from` when that range is empty.
int GetRandom(int from, int to);

// The same in steps of 0.01.
float GetRandom(float from, float to);

// A chance test: true about `chance` times in 10,000.
bool GetRandom(int chance);

// For what is only for show. It has a generator of its own, so that looking at a screen changes nothing in the game.
int GetDecorative(int from, int to);

}  // namespace RandomTool
}  // namespace TarnelTool
}  // namespace jiaye
