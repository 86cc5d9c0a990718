#pragma once

#include <string_view>
#include <vector>

namespace jiaye {

constexpr int kSampleRate = 22050;

// Mono sound at kSampleRate, with full scale at 1.
using Samples = std::vector<double>;

// Something that is plucked or struck: a handful of sine waves, each dying away at its own rate.
struct Instrument {
  struct Overtone {
    double ratio = 1;  // To the frequency of the note.
    double level = 1;
    double decay = 1;  // Seconds in which it falls to about a third.
  };

  std::string_view name;
  double attack = 0;   // Seconds.
  double release = 0;  // Seconds for which it rings on after the note's end.
  std::vector<Overtone> overtones;

  // One note, from silence to silence.
  Samples Play(double frequency, double seconds) const;
};

// Fails for a name that no instrument has.
const Instrument& FindInstrument(std::string_view name);

// The number of samples in a span of time.
size_t SampleCount(double seconds);

}  // namespace jiaye
