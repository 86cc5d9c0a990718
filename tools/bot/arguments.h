#pragma once

#include <string_view>

#include "bot/game.h"

// The words of the bot's command lines and reports. What cannot be read throws.
namespace jiaye::Bot {

DifficultyMode ReadDifficulty(std::string_view word);
int ReadNumber(std::string_view word);
std::string_view OutcomeName(Outcome outcome);

}  // namespace jiaye::Bot
