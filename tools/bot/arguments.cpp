/*
 * Turns command line words into values by exact, case-sensitive match or strict number parsing,
 * and outcomes back into words.
 */
#include "bot/arguments.h"

#include <charconv>

#include "core/faults.h"

namespace jiaye::Bot {

DifficultyMode ReadDifficulty(std::string_view word) {
  if (word == "easy") return DifficultyMode::Easy;
  if (word == "normal") return DifficultyMode::Normal;
  if (word == "hard") return DifficultyMode::Hard;
  Fail("there is no difficulty \"{}\"", word);
}

int ReadNumber(std::string_view word) {
  int number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word must be used up: "12x" stops early, "+5" and an empty word do not parse, and a
  // number beyond int sets the error.
  if (error != std::errc() || stop != end || number < 0) Fail("\"{}\" is not a whole number from 0 up", word);
  return number;
}

std::string_view OutcomeName(Outcome outcome) {
  if (outcome == Outcome::Running) return "running";
  return outcome == Outcome::Won ? "won" : "lost";
}

}  // namespace jiaye::Bot
