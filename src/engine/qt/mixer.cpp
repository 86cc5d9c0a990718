/*
 * Keeps one voice per AudioSource and adds the voices up into 16-bit mono samples. Start, Adjust
 * and Remove change the voices under a lock that Mix takes too, while a separate thread calls Mix
 * on a timer and writes the result to the sound device.
 */
#include "engine/qt/mixer.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include "core/numbers.h"

namespace jiaye {
namespace {

// Short enough that a click is heard with the press.
constexpr int kBufferMicroseconds = 100'000;
constexpr int kFeedMilliseconds = 25;

Mixer* instance = nullptr;

}  // namespace

Mixer& Mixer::Instance() { return *instance; }

Mixer::Mixer(Output output) : output_(output) { instance = this; }

Mixer::~Mixer() {
  if (thread_) {
    // The feeding thread notices the request at its next timer tick. It has to be waited for,
    // because it uses the voices and the lock of this object.
    thread_->requestInterruption();
    thread_->wait();
  }
  instance = nullptr;
}

void Mixer::Start(const AudioSource* source, const AudioSource::Settings& settings) {
  // The lock does not cover thread_, so Start and the destructor belong on the same thread.
  if (output_ == Output::Speakers && !thread_) {
    thread_.reset(QThread::create([this] { FeedDevice(); }));
    thread_->start();
  }
  const std::lock_guard lock(lock_);
  // A source that is already playing starts again from its first sample.
  voices_[source] = {settings};
}

void Mixer::Adjust(const AudioSource* source, const AudioSource::Settings& settings) {
  const std::lock_guard lock(lock_);
  const auto voice = voices_.find(source);
  if (voice == voices_.end()) return;
  // Volume, mute and loop change in mid-sound, but another clip ends the voice until the next
  // Start.
  if (voice->second.settings.clip == settings.clip) {
    voice->second.settings = settings;
  } else {
    voices_.erase(voice);
  }
}

void Mixer::Remove(const AudioSource* source) {
  const std::lock_guard lock(lock_);
  voices_.erase(source);
}

void Mixer::Mix(std::span<int16_t> output) {
  std::ranges::fill(output, 0);
  const std::lock_guard lock(lock_);
  for (auto& [source, voice] : voices_) {
    const std::vector<int16_t>& samples = voice.settings.clip->samples;
    // A muted voice still moves on, so it comes back at the place it would have reached.
    const double gain = voice.settings.mute ? 0 : voice.settings.volume;
    for (int16_t& sum : output) {
      // The end is tested again after the rewind, so an empty looping clip stops here and reads
      // nothing.
      if (voice.settings.loop && voice.position == samples.size()) voice.position = 0;
      if (voice.position == samples.size()) break;
      sum = Trunc<int16_t>(sum + gain * samples[voice.position++]);
    }
  }
}

void Mixer::FeedDevice() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(AudioClip::kRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  QAudioSink sink(device, format);
  sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
  QIODevice* stream = sink.start();
  if (!stream) return;

  // The sink, the timer and the loop all live on this thread, and the callback's references stay
  // valid until exec returns.
  QEventLoop loop;
  QTimer timer;
  std::vector<int16_t> samples;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QThread::currentThread()->isInterruptionRequested() || sink.state() == QAudio::StoppedState) return loop.quit();
    // Fills just what the device has free: 2,000 bytes ask for 1,000 samples. With a tick every 25
    // ms and a buffer of 100 ms, a late tick leaves sound in reserve.
    samples.resize(std::clamp<qsizetype>(sink.bytesFree(), 0, sink.bufferSize()) / sizeof(int16_t));
    Mix(samples);
    const std::span<const std::byte> bytes = std::as_bytes(std::span(samples));
    stream->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  });
  timer.start(kFeedMilliseconds);
  loop.exec();
}

}  // namespace jiaye
