#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween.h"

namespace jiaye {

// A sound in memory. All of the game's sounds are 16-bit mono at one rate.
struct AudioClip {
  static constexpr int kRate = 22050;

  // From a resource such as "audio/Click". Null, with an error in the log, when the file is missing or damaged.
  static std::shared_ptr<const AudioClip> Load(std::string_view name);

  std::vector<int16_t> samples;
};

// Plays one clip at a time. Without a sound device it behaves the same, in silence.
class AudioSource {
 public:
  struct Settings {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
  };

  AudioSource() = default;
  ~AudioSource();

  const Settings& GetSettings() const { return settings_; }
  void Configure(Settings settings);
  void SetMute(bool mute);

  // From the start of the clip.
  void Play();

  // Goes by the frame time and not by the device, so that a replayed game behaves alike.
  bool IsPlaying() const { return isPlaying_; }

 private:
  Owner playback_;
  Settings settings_;
  bool isPlaying_ = false;
};

}  // namespace jiaye
