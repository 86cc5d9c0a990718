#pragma once

#include <filesystem>
#include <vector>

namespace jiaye {

struct Instrument;

// Times are in bars from the beginning of the piece.
struct Note {
  double start = 0;
  double end = 0;
  double frequency = 0;
};

// One player's part.
struct Voice {
  const Instrument* instrument = nullptr;
  double level = 1;
  int bars = 0;
  std::vector<Note> notes;
};

// A piece of music in bars of four beats. The notation is explained at the top of content/audio/bg.txt.
struct Score {
  double bar = 2;             // Seconds.
  double swing = .5;          // The share of a beat that its first half takes.
  double room = 0;            // The level of the reverberation.
  double peak = .5;           // The level of the loudest sample.
  std::vector<Voice> voices;  // At least one, and all of the same length.
};

// A failure names the file, and the line where there is one to blame.
Score ReadScore(const std::filesystem::path& file);

}  // namespace jiaye
