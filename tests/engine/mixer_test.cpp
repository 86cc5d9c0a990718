/*
 * Pulls four samples at a time from a mixer that has no output device and compares them with sums
 * worked out by hand.
 */
#include "engine/qt/mixer.h"

#include <array>

#include <gtest/gtest.h>

namespace jiaye {
namespace {

std::shared_ptr<const AudioClip> Clip(std::vector<int16_t> samples) {
  return std::make_shared<AudioClip>(AudioClip{std::move(samples)});
}

TEST(Mixer, AddsLoopsAndEffectsWithoutWrappingRound) {
  Mixer mixer(Mixer::Output::None);
  const auto mix = [&] {
    std::array<int16_t, 4> output;
    mixer.Mix(output);
    return std::vector<int>(output.begin(), output.end());
  };
  AudioSource music, click;
  music.Configure({.clip = Clip({1, 2, 30000}), .loop = true});
  click.Configure({.clip = Clip({100, 200, 20000}), .volume = 0.5f});
  music.Play();
  click.Play();
  // The third sample, 30000 + 20000 * 0.5, is capped at 32767. By the fourth the click has ended
  // and the music starts over at 1.
  EXPECT_EQ(mix(), std::vector({51, 102, 32767, 1}));

  // Muted music plays on unheard.
  music.SetMute(true);
  EXPECT_EQ(mix(), std::vector({0, 0, 0, 0}));
  music.SetMute(false);
  // Eight samples in, the three-sample loop stands at index 2.
  EXPECT_EQ(mix(), std::vector({30000, 1, 2, 30000}));
}

}  // namespace
}  // namespace jiaye
