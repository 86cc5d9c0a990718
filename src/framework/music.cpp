/*
 * Plays one looping background track and a pool of effect sources under a shared mute flag. Both
 * ways of configuring a source pass the flag along, so a sound that starts while muted stays
 * silent. A timer that renews itself shrinks the pool again after a burst.
 */
#include "framework/music.h"

#include <algorithm>

#include "engine/platform.h"
#include "engine/stage.h"

namespace jiaye {
namespace {

constexpr std::string_view kMutePreference = "music";
constexpr size_t kMaxNum = 5;
constexpr float kTrimSeconds = 10;

}  // namespace

MusicManage& MusicManage::Single() {
  static Weak<MusicManage> single;
  if (!single) single = &Stage::Root().AddEmpty("MusicManage").AddComponent<MusicManage>();
  return *single.Get();
}

MusicManage::MusicManage(SceneObject& object) : Component(object) { TrimLater(); }

void MusicManage::SetBGM(std::shared_ptr<const AudioClip> clip) {
  bgm_.Configure({.clip = std::move(clip), .loop = true, .mute = allMute_});
}

const AudioSource* MusicManage::AddMuicPlay(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip) return nullptr;
  const auto idle = std::ranges::find(songEffect_, false, &AudioSource::IsPlaying);
  AudioSource& source = idle == songEffect_.end() ? AddAudioSource() : *idle;
  source.Configure({.clip = std::move(clip), .volume = volume, .mute = allMute_});
  source.Play();
  // The address points into the pool. Growth of the list does not move it, but a trim may erase
  // the source once it has stopped playing, so it must not be kept beyond that.
  return &source;
}

AudioSource& MusicManage::AddAudioSource() {
  AudioSource& source = songEffect_.emplace_back();
  source.SetMute(allMute_);
  return source;
}

void MusicManage::AllSetMute(bool isMuted) {
  allMute_ = isMuted;
  bgm_.SetMute(isMuted);
  for (AudioSource& source : songEffect_) source.SetMute(isMuted);
}

void MusicManage::ApplyStoredMute() { AllSetMute(Preferences::GetInt(kMutePreference) == 1); }

void MusicManage::ToggleAndStoreMute() {
  AllSetMute(!allMute_);
  Preferences::SetInt(kMutePreference, allMute_ ? 1 : 0);
}

// A burst of effects may grow the pool. What then stands idle is given back.
void MusicManage::TrimLater() {
  // Idle sources go from the front until five are left: of eight with two playing, three are
  // erased; with seven playing, only the idle one goes.
  Delay(*this, kTrimSeconds, [this] {
    for (auto source = songEffect_.begin(); source != songEffect_.end() && songEffect_.size() > kMaxNum;) {
      source = source->IsPlaying() ? std::next(source) : songEffect_.erase(source);
    }
    TrimLater();
  });
}

}  // namespace jiaye
