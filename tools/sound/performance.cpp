#include "sound/performance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numbers.h"

namespace jiaye {
namespace {

constexpr double kBeatsPerBar = 4;

double SwungSeconds(const Score& score, double bars) {
  double beat = 0;
  const double part = std::modf(bars * kBeatsPerBar, &beat);
  const double swung = part < .5 ? 2 * part * score.swing : 1 - 2 * (1 - part) * (1 - score.swing);
  return (beat + swung) * score.bar / kBeatsPerBar;
}

// A player leans on the first and third beats and passes lightly over the notes between beats.
double Accent(double bars) {
  const double beats = bars * kBeatsPerBar;
  if (std::fmod(beats, 2) == 0) return 1;
  return std::fmod(beats, 1) == 0 ? .88 : .74;
}

void MixIn(Samples& loop, const Samples& sound, size_t at, double level) {
  for (const double sample : sound) loop[at++ % loop.size()] += level * sample;
}

// The sound bouncing between two soft walls that are `delay` samples apart.
Samples Echoes(const Samples& loop, size_t delay) {
  constexpr double kDecay = .25;  // Seconds in which the echoes fall to about a third.
  constexpr double kDullness = .35;
  const double feedback = std::exp(-static_cast<double>(delay) / (kDecay * kSampleRate));

  Samples echoes(loop.size());
  Samples inFlight(delay);
  double dulled = 0;
  // Playing on into a second round lets the echoes of the end replace the silent room of the beginning.
  const size_t count = loop.size() + SampleCount(16 * kDecay);
  for (size_t i = 0; i < count; ++i) {
    double& arriving = inFlight[i % delay];
    dulled = std::lerp(arriving, dulled, kDullness);
    echoes[i % loop.size()] = dulled;
    arriving = loop[i % loop.size()] + feedback * dulled;
  }
  return echoes;
}

void AddRoom(Samples& loop, double level) {
  // Primes, so that the echoes do not line up into a pitch of their own.
  constexpr size_t kDelays[] = {557, 661, 773, 907, 1049, 1213};
  const Samples dry = loop;
  for (const size_t delay : kDelays) MixIn(loop, Echoes(dry, delay), 0, level / std::size(kDelays));
}

void Normalize(Samples& samples, double peak) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const double gain = peak / std::max(-lowest, highest);
  for (double& sample : samples) sample *= gain;
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Perform(const Score& score) {
  Samples loop(SampleCount(score.voices[0].bars * score.bar));
  for (const Voice& voice : score.voices) {
    for (const Note& note : voice.notes) {
      const double start = SwungSeconds(score, note.start);
      const Samples sound = voice.instrument->Play(note.frequency, SwungSeconds(score, note.end) - start);
      MixIn(loop, sound, SampleCount(start), voice.level * Accent(note.start));
    }
  }
  if (score.room > 0) AddRoom(loop, score.room);
  Normalize(loop, score.peak);
  return loop;
}

std::string ToWave(const Samples& samples) {
  constexpr size_t kSampleBytes = 2;
  constexpr size_t kFormatBytes = 16;
  constexpr size_t kPcm = 1;
  constexpr size_t kChannels = 1;

  std::string body = "WAVEfmt ";
  AppendLittleEndian(body, kFormatBytes, 4);
  AppendLittleEndian(body, kPcm, 2);
  AppendLittleEndian(body, kChannels, 2);
  AppendLittleEndian(body, kSampleRate, 4);
  AppendLittleEndian(body, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(body, kSampleBytes, 2);
  AppendLittleEndian(body, 8 * kSampleBytes, 2);
  body += "data";
  AppendLittleEndian(body, samples.size() * kSampleBytes, 4);
  for (const double sample : samples) {
    AppendLittleEndian(body, static_cast<uint16_t>(Trunc<int16_t>(std::round(sample * INT16_MAX))), kSampleBytes);
  }

  std::string riff = "RIFF";
  AppendLittleEndian(riff, body.size(), 4);
  return riff + body;
}

}  // namespace jiaye
