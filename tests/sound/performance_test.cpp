/*
 * Checks the way from a written score to sound: text is read into voices and notes, performed into
 * samples and packed as a wave file. Small scores written on the spot pin down single rules, while
 * the shipped ones are measured for length, level and clean edges.
 */
#include "sound/performance.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <span>

#include <gtest/gtest.h>

#include "support/error_of.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

Score ScoreOf(const std::string& text) {
  const TempFolder folder;
  std::ofstream(folder.Path() / "tune.txt") << text;
  return ReadScore(folder.Path() / "tune.txt");
}

Samples PerformShipped(const char* name) { return Perform(ReadScore(std::filesystem::path(JIAYE_SCORES) / name)); }

// Root mean square: samples alternating between .5 and -.5 give .5. The span must not be empty, as
// the sum is divided by its size.
double Loudness(std::span<const double> sound) {
  return std::sqrt(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.) / std::ssize(sound));
}

TEST(Score, HoldsCarryAChordOverTheBarLineButNotOverARest) {
  // A bar lasts 1 here. The chord starts at .5, and the first hold, a quarter of the second bar,
  // carries both its notes to 1.25. The hold after the rest has nothing to carry, so Bb4 enters at
  // 1.75 with no note before it.
  const std::vector<Note> notes = ScoreOf("voice piano 1\n| . A4+A3 | - . - Bb4 |").voices[0].notes;
  ASSERT_EQ(notes.size(), 3);
  EXPECT_EQ(notes[0].frequency, 440);
  EXPECT_EQ(notes[0].end, 1.25);
  EXPECT_EQ(notes[1].frequency, 220);
  EXPECT_EQ(notes[1].end, 1.25);
  EXPECT_NEAR(notes[2].frequency, 466.16, .01);
  EXPECT_EQ(notes[2].start, 1.75);
}

TEST(Score, AMistakeIsReportedWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"# Intro\n| C4 |", "tune.txt:2: these bars belong to no voice"},
      {"voice kazoo 1", "tune.txt:1: there is no instrument"},
      {"peak 1.5", "tune.txt:1: \"1.5\" is not a number from 0 to 1"},
      {"voice bass 1\n| H2 |", "tune.txt:2: \"H2\" is not a pitch"},
      {"voice bass 1\n| C2+ |", "tune.txt:2: \"\" is not a pitch"},
      {"voice bass 1\n| C2 - - |", "tune.txt:2: a bar cannot be divided into 3 steps"},
      {"voice bass 1\n| C2 | - |\nvoice piano 1\n| C4 |", "tune.txt: piano has 1 bars, not 2"},
      {"bar 2", "tune.txt: has no notes"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, message, ErrorOf([&tune = text] { ScoreOf(tune); }));
  }
}

TEST(Performance, ALoopSoundsTheSameAcrossItsSeamAsInItsMiddle) {
  const std::string head = "bar 2\nroom 0.5\nvoice zither 1\n";
  const Samples once = Perform(ScoreOf(head + "| C4 . . G4 |"));
  const Samples twice = Perform(ScoreOf(head + "| C4 . . G4 | C4 . . G4 |"));
  ASSERT_EQ(twice.size(), 2 * once.size());
  // The second half of the double loop begins while the first G4 may still ring. The single loop
  // matches it only if what rings past its end is carried round to its start.
  for (size_t i = 0; i < once.size(); ++i) ASSERT_NEAR(once[i], twice[once.size() + i], 1e-5) << i;
}

TEST(Performance, TheMusicLastsAboutAMinuteAtAnEvenLevelWithoutClipping) {
  const Samples music = PerformShipped("bg.txt");
  EXPECT_NEAR(static_cast<double>(music.size()) / kSampleRate, 60, 10);
  EXPECT_TRUE(std::ranges::all_of(music, [](double sample) { return std::abs(sample) < .9; }));
  const size_t window = SampleCount(2);
  // Steps through whole windows only; a shorter rest at the end is not measured.
  for (size_t at = 0; at + window <= music.size(); at += window) {
    EXPECT_NEAR(Loudness(std::span(music).subspan(at, window)), .12, .06) << "at second " << at / kSampleRate;
  }
}

TEST(Performance, TheClickSoundsAtOnceAndBeginsAndEndsInSilence) {
  const Samples click = PerformShipped("Click.txt");
  EXPECT_GT(Loudness(std::span(click).first(SampleCount(.01))), .1);
  EXPECT_NEAR(click.front(), 0, 1e-4);
  EXPECT_NEAR(click.back(), 0, 1e-4);
}

TEST(Performance, AWaveFileHoldsSixteenBitMonoSamples) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at which a plain C string would end. Full scale is
  // symmetric: 1 becomes 32767 and -1 becomes -32767, low byte first.
  EXPECT_EQ(ToWave({1, -1}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xac\0\0\2\0\x10\0data\4\0\0\0\xff\x7f\x01\x80"s);
}

}  // namespace
}  // namespace jiaye
