#pragma once

#include <list>
#include <memory>

#include "engine/audio.h"
#include "engine/scene_object.h"

namespace jiaye {

// The background music, the sound effects and the player's sound switch. It lives across scenes.
class MusicManage : public Component {
 public:
  // Made on first use.
  static MusicManage& Single();

  explicit MusicManage(SceneObject& object);

  // Sets the looping music without starting it.
  void SetBGM(std::shared_ptr<const AudioClip> clip);
  void PlayBGM() { bgm_.Play(); }

  // Plays an effect on the first idle source, or on a new one. Null for no clip.
  const AudioSource* AddMuicPlay(std::shared_ptr<const AudioClip> clip, float volume);

  bool AllMute() const { return allMute_; }
  void AllSetMute(bool isMuted);

  // The switch as the preferences keep it.
  void ApplyStoredMute();
  void ToggleAndStoreMute();

  size_t EffectSourceCount() const { return songEffect_.size(); }

 private:
  AudioSource& AddAudioSource();
  void TrimLater();

  AudioSource bgm_;
  std::list<AudioSource> songEffect_;
  bool allMute_ = false;
};

}  // namespace jiaye
