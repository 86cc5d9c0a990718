#pragma once

#include <map>
#include <mutex>
#include <span>

#include "engine/audio.h"

class QThread;

namespace jiaye {

// Adds up all that is playing and feeds it to the sound device. The device is opened at the first sound and on a
// thread of its own, so neither a slow sound server nor a long frame is ever heard or felt.
class Mixer {
 public:
  enum class Output { None, Speakers };

  static Mixer& Instance();

  explicit Mixer(Output output);
  ~Mixer();

  void Start(const AudioSource* source, const AudioSource::Settings& settings);
  void Adjust(const AudioSource* source, const AudioSource::Settings& settings);
  void Remove(const AudioSource* source);

  // The next stretch of sound. It may be called from any thread.
  void Mix(std::span<int16_t> output);

 private:
  struct Voice {
    AudioSource::Settings settings;
    size_t position = 0;
  };

  void FeedDevice();

  Output output_;
  std::mutex lock_;
  std::map<const AudioSource*, Voice> voices_;
  std::unique_ptr<QThread> thread_;
};

}  // namespace jiaye
