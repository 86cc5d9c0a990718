#pragma once

#include <string>

#include "sound/instrument.h"
#include "sound/score.h"

namespace jiaye {

// Plays a score as a loop: whatever still rings after the last bar is heard under the first.
Samples Perform(const Score& score);

// The bytes of a 16-bit PCM wave file.
std::string ToWave(const Samples& samples);

}  // namespace jiaye
