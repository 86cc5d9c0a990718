#pragma once

#include <filesystem>
#include <string>

#include "data/records.h"

namespace jiaye {

// Games that the bot has played, with a few of every card in the storeroom. Each is made once, which no running game
// survives.
const StateData::PlayerData& EarlySave();
// Every feature is open and in use, and the player has raced. A windfall stands in for the years that this would take.
const StateData::PlayerData& LateSave();

// Makes this text the only thing that the data folder holds.
void InstallSave(const std::filesystem::path& folder, const std::string& text);

}  // namespace jiaye
