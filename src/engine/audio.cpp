/*
 * Reads WAV resources into 16-bit samples and passes the settings of each AudioSource to the
 * shared Mixer. The Mixer is given the source's own address, so the destructor has to take it out
 * again. The end of a clip is timed from its sample count and not asked of the Mixer.
 */
#include "engine/audio.h"

#include <QFile>
#include <QtEndian>

#include "core/log.h"
#include "engine/qt/mixer.h"
#include "engine/resources.h"

namespace jiaye {

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
  // The build writes the plain form of a WAV file: this header, and then nothing but samples.
  constexpr qsizetype kHeaderSize = 44;

  QFile file(Resources::Folder() / (std::string(name) + ".wav"));
  const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(kHeaderSize) : QByteArray();
  if (header.size() < kHeaderSize || !header.startsWith("RIFF") || header.sliced(36, 4) != "data") {
    Log::Error("cannot read the sound " + file.fileName().toStdString());
    return nullptr;
  }
  const QByteArray bytes = file.readAll();
  auto clip = std::make_shared<AudioClip>();
  // An odd byte at the end is dropped: 5 bytes make 2 samples.
  clip->samples.resize(bytes.size() / sizeof(int16_t));
  qFromLittleEndian<int16_t>(bytes.data(), std::ssize(clip->samples), clip->samples.data());
  return clip;
}

AudioSource::~AudioSource() { Mixer::Instance().Remove(this); }

void AudioSource::Configure(Settings settings) {
  settings_ = std::move(settings);
  Mixer::Instance().Adjust(this, settings_);
}

void AudioSource::SetMute(bool mute) {
  settings_.mute = mute;
  Mixer::Instance().Adjust(this, settings_);
}

void AudioSource::Play() {
  if (!settings_.clip) return;
  playback_.Renew();
  isPlaying_ = true;
  Mixer::Instance().Start(this, settings_);
  // A looping clip gets no timer, so it stays marked as playing.
  if (settings_.loop) return;
  // 44100 samples at a rate of 22050 make a delay of 2 seconds.
  Delay(playback_, static_cast<float>(settings_.clip->samples.size()) / AudioClip::kRate,
        [this] { isPlaying_ = false; });
}

}  // namespace jiaye
