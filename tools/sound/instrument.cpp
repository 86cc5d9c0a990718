#include "sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/faults.h"
#include "core/numbers.h"

namespace jiaye {
namespace {

// A damped sine obeys a two-term recurrence, which is far cheaper than a sine and an exponential for every sample.
void AddDampedSine(Samples& samples, double frequency, double level, double decay) {
  const double angle = 2 * std::numbers::pi * frequency / kSampleRate;
  const double damping = std::exp(-1 / (decay * kSampleRate));
  const double feedback = 2 * damping * std::cos(angle);
  double now = 0;
  double next = level * damping * std::sin(angle);
  for (double& sample : samples) {
    sample += now;
    const double afterNext = feedback * next - damping * damping * now;
    now = next;
    next = afterNext;
  }
}

template <class Iterator>
void FadeIn(Iterator first, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    *first++ *= progress * progress * (3 - 2 * progress);
  }
}

}  // namespace

Samples Instrument::Play(double frequency, double seconds) const {
  Samples samples(SampleCount(std::max(seconds, attack) + release));
  for (const auto& [ratio, level, decay] : overtones) {
    // What lies above half the sample rate would fold back as a false note.
    if (2 * frequency * ratio < kSampleRate) AddDampedSine(samples, frequency * ratio, level, decay);
  }
  FadeIn(samples.begin(), SampleCount(attack));
  FadeIn(samples.rbegin(), SampleCount(release));
  return samples;
}

const Instrument& FindInstrument(std::string_view name) {
  // Two overtones almost in unison beat against each other, which gives a string its shimmer and the vibes their pulse.
  static const std::vector<Instrument> kInstruments = {
      {"zither",
       .003,
       .45,
       {{1, .8, .7},
        {1.002, .2, 1.1},
        {2, .45, .4},
        {3.003, .26, .22},
        {4.008, .1, .14},
        {5.015, .07, .08},
        {7.03, .03, .04}}},
      {"vibes", .004, .5, {{1, .85, 1.2}, {1.006, .15, 1.2}, {4, .14, .2}, {10, .02, .04}}},
      {"piano", .012, .25, {{1, 1, 1.3}, {2.001, .3, .7}, {3.004, .1, .35}, {4.01, .04, .2}}},
      {"bass", .01, .12, {{1, 1, .8}, {2, .6, .45}, {3, .25, .25}, {4, .1, .12}}},
      {"woodblock", .001, .02, {{1, 1, .011}, {.42, .5, .014}, {1.63, .4, .006}, {2.71, .22, .003}}},
  };
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == kInstruments.end()) Fail("there is no instrument \"{}\"", name);
  return *found;
}

size_t SampleCount(double seconds) { return static_cast<size_t>(Trunc(seconds * kSampleRate)); }

}  // namespace jiaye
