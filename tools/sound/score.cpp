/*
 * Turns a text score into voices of timed notes, one line at a time. Settings change the score
 * itself, a voice line opens a new voice, and lines of bars append to the voice opened last, so a
 * part may run over several lines but must follow its voice. Each voice's bar count doubles as its
 * clock, giving the start time of the next bar. Errors raised while parsing a line gain the file
 * name and line number on their way out.
 */
#include "sound/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>

#include "core/faults.h"
#include "core/text.h"
#include "sound/instrument.h"

namespace jiaye {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words = Split(Trim(text), ' ');
  // Runs of spaces leave empty words behind.
  std::erase(words, "");
  return words;
}

double Number(std::string_view word, double least, double most) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  const bool isNumber = error == std::errc() && end == word.data() + word.size();
  // Written as a negated range test so that NaN, which from_chars accepts, is refused too.
  if (!isNumber || !(value >= least && value <= most)) Fail("\"{}\" is not a number from {} to {}", word, least, most);
  return value;
}

// The last character is the octave and the rest the semitone. A4 gives 4 + (9 - 57) / 12 = 0,
// hence 440 Hz; C4 gives -0.75, about 261.6 Hz.
double Frequency(std::string_view pitch) {
  constexpr std::string_view kSemitones[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
  constexpr int kConcertA = 4 * 12 + 9;

  const auto* semitone = std::ranges::find(kSemitones, pitch.substr(0, pitch.size() - 1));
  if (semitone == std::end(kSemitones)) Fail("\"{}\" is not a pitch", pitch);
  const double octave = Number(pitch.substr(pitch.size() - 1), 0, 8);
  return 440 * std::exp2(octave + static_cast<double>(semitone - kSemitones - kConcertA) / 12);
}

void AddStep(Voice& voice, std::string_view step, double start, double end) {
  if (step == ".") return;
  if (step != "-") {
    for (const std::string& pitch : Split(step, '+')) voice.notes.push_back({start, end, Frequency(pitch)});
    return;
  }
  // A "-" lengthens every note that ends exactly where this step starts, so it holds whole chords,
  // also across a bar line, and does nothing after a rest. The equality is reliable only because
  // step lengths are powers of two.
  for (Note& note : voice.notes) {
    if (note.end == start) note.end = end;
  }
}

void AddBars(Voice& voice, std::string_view line) {
  for (const std::string& bar : Split(line, '|')) {
    const std::vector<std::string> steps = Words(bar);
    // The text before a leading "|" or after a trailing one is no bar.
    if (steps.empty()) continue;
    // This catches a step too many or too few, and it keeps all times exact in binary.
    if (16 % steps.size() != 0) Fail("a bar cannot be divided into {} steps", steps.size());
    const double length = 1 / static_cast<double>(steps.size());
    double start = voice.bars++;
    for (const std::string& step : steps) {
      AddStep(voice, step, start, start + length);
      start += length;
    }
  }
}

void ReadSetting(Score& score, std::string_view name, std::string_view value) {
  if (name == "bar") {
    score.bar = Number(value, .05, 10);
  } else if (name == "swing") {
    score.swing = Number(value, .5, .75);
  } else if (name == "room") {
    score.room = Number(value, 0, 1);
  } else if (name == "peak") {
    score.peak = Number(value, 0, 1);
  } else {
    Fail("there is no setting \"{}\"", name);
  }
}

void ReadLine(Score& score, std::string_view line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return;
  if (words[0] == "|") {
    if (score.voices.empty()) Fail("these bars belong to no voice");
    AddBars(score.voices.back(), line);
  } else if (words[0] == "voice" && words.size() == 3) {
    // Only a pointer is kept, so the instrument must outlive the score.
    score.voices.push_back({&FindInstrument(words[1]), Number(words[2], 0, 1)});
  } else if (words.size() == 2) {
    ReadSetting(score, words[0], words[1]);
  } else {
    Fail("expected a setting, a voice or bars");
  }
}

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
  std::ifstream text(file);
  if (!text) Fail("{}: cannot be read", file.string());

  Score score;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    try {
      // Without a "#", find gives npos and the whole line is kept.
      ReadLine(score, line.substr(0, line.find('#')));
    } catch (const std::runtime_error& error) {
      Fail("{}:{}: {}", file.string(), number, error.what());
    }
  }

  if (score.voices.empty() || score.voices[0].notes.empty()) Fail("{}: has no notes", file.string());
  const int bars = score.voices[0].bars;
  for (const Voice& voice : score.voices) {
    if (voice.bars != bars) Fail("{}: {} has {} bars, not {}", file.string(), voice.instrument->name, voice.bars, bars);
  }
  return score;
}

}  // namespace jiaye
