/*
 * Builds a new player, gives it the start money and a first company, then begins the achievements'
 * new game and stamps the start time.
 */
#include "rules/new_game.h"

#include <string>

#include "rules/day_cycle.h"
#include "rules/economy/company_list.h"
#include "rules/rewards/achievements.h"

namespace jiaye {

std::unique_ptr<PlayerInfo> InitPlayerInfo(Shell& shell, AchievesManage& achieves) {
  constexpr std::string_view kFirstCompanyType = "1";

  auto play = std::make_unique<PlayerInfo>(shell, achieves, Unit::StartTime);
  play->GetMoney(DefaultValue(ConfigField::DefaultValue::startMoney).Int());
  play->myPLine->AddIndustry(std::make_unique<Company>(*play, kFirstCompanyType));
  // GetMoney took the total of company funds before this company existed.
  play->RefreshFixedMoney();
  achieves.StartNewGame();
  play->day->starGameTime = std::to_string(UnixSeconds());
  return play;
}

}  // namespace jiaye
