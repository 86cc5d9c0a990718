#include "framework/table_loader.h"

#include "core/log.h"

namespace jiaye {

void AssetsLoadScript::StartLoadConfig() {
  dataConfig_ = CommonTables();
  next_ = 0;
}

void AssetsLoadScript::StartLoadDiffeicultyData(DifficultyMode difficulty) {
  for (TableEntry& entry : DifficultyTables(difficulty)) dataConfig_.push_back(std::move(entry));
}

void AssetsLoadScript::Finish() {
  for (; next_ < dataConfig_.size(); ++next_) LoadDataConfig(dataConfig_[next_]);
}

void AssetsLoadScript::LoadAsset() {
  if (hasFailed_ || next_ == dataConfig_.size()) return;
  try {
    LoadDataConfig(dataConfig_[next_]);
    ++next_;
  } catch (const std::exception& error) {
    // The stepping stops here. Whoever needs the tables meets the same error in Finish, and tells the player.
    Log::Error(error.what());
    hasFailed_ = true;
  }
}

}  // namespace jiaye
