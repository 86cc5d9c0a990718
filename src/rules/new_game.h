#pragma once

#include <memory>

#include "rules/player_info.h"

namespace jiaye {

// A new game on its first day, with the start money and the family's last factory.
std::unique_ptr<PlayerInfo> InitPlayerInfo(Shell& shell, AchievesManage& achieves);

}  // namespace jiaye
