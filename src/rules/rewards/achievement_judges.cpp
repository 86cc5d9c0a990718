// The part of AchievesManage that turns the events of a game into progress.

#include <algorithm>
#include <cmath>

#include "data/unit.h"
#include "rules/development/real_estate.h"
#include "rules/development/research.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

constexpr float kCompletionTolerance = 0.00001f;
constexpr size_t kLastAchievesKept = 3;
constexpr double kDaysInYear = 366;

float Fraction(float amount, double target) { return 1 / static_cast<float>(target) * amount; }

float DaysProgress(const PlayerInfo& play, double lastDay) {
  const double days = DaysBetween(Unit::StartTime, play.GameTime());
  return static_cast<float>(days * Fraction(1, lastDay - 1));
}

float AllResearchProgress(const PlayerInfo& play) {
  const auto& companies = play.myPLine->productLine;
  if (companies.size() < play.catalog->Types().size()) return 0;
  float sum = 0;
  for (const auto& company : companies) sum += play.SatManage->JudgeMaxLvByComId(company->typeid_());
  return Fraction(sum, static_cast<double>(companies.size()));
}

float SecondCompanyYears(const PlayerInfo& play) {
  const auto& companies = play.myPLine->productLine;
  if (companies.size() < 2) return 0;
  const Date founded = ToolExent::ToDateTime(*companies[1]->companyData.Time);
  return static_cast<float>(DaysBetween(founded, play.GameTime()) / kDaysInYear);
}

}  // namespace

void AchievesManage::setPlayInfo(PlayerInfo& play) {
  judges_.clear();
  game_.Renew();
  InitAction(play);

  // A time-back replaces the managers, and their events with them. A judge that has finished has expired for good.
  play.OnReloaded.Subscribe(game_, [this, &play] {
    for (Judge& judge : judges_) {
      if (judge.GetWatch().expired()) continue;
      judge.Renew();
      Listen(play, judge);
    }
  });
}

void AchievesManage::InitAction(PlayerInfo& play) {
  for (const auto& [id, row] : config_) {
    if (!FindState(id)) data_.Achieves_.push_back({.Id = id});
  }
  for (const auto& [id, row] : config_) {
    const auto state = std::ranges::find(data_.Achieves_, Text(id), &StateData::AchieveData::Id);
    Listen(play, judges_.emplace_back(row, *state));
  }
}

void AchievesManage::Listen(PlayerInfo& play, Judge& judge) {
  const Achievement& row = judge.row;
  // Each measure takes the event's arguments and gives the progress.
  const auto on = [&](auto& event, auto measure) {
    event.Subscribe(judge, [this, &play, &judge, measure](const auto&... args) {
      SetValue(play, judge, static_cast<float>(measure(args...)));
    });
  };
  const auto count = [&](int amount) { return Fraction(static_cast<float>(amount), row.target); };

  switch (row.kind) {
    case AchieveKind::None:
      return;
    case AchieveKind::GameDays:
      return on(play.JudgeGameTimes, [&](double) { return DaysProgress(play, row.target); });
    case AchieveKind::CompanyFounded:
      return on(play.myPLine->JudgeCreateCom, [&](const std::string& type) { return type == row.companyType; });
    case AchieveKind::CompanyFunds:
      return on(play.JudgeGetMoney, [&](double funds) { return 1 / row.target * funds; });
    case AchieveKind::Research:
      return play.SatManage->JudgeIsCompleteSat.Subscribe(judge, [&](const std::string& type) {
        if (type == row.companyType) SetValue(play, judge, play.SatManage->JudgeMaxLvByComId(type));
      });
    case AchieveKind::Medicine:
      return on(play.hospital->JudgeMedTimes, count);
    case AchieveKind::Operations:
      return on(play.hospital->JudgeOpTimes, count);
    case AchieveKind::RobotLevels:
      return on(play.robotManage->research().OnJudgeRobotSAT, count);
    case AchieveKind::Buildings:
      return OnJudgeHaveBuildNum(play, judge);
    case AchieveKind::BuildingRooms:
      return OnJudgeHaveBuildRoomNum(play, judge);
    case AchieveKind::GamePassed:
      if (row.id != Unit::firstpackageAchieveID) {
        on(play.JudgeGamePass, [&](int difficulty) { return difficulty == row.target; });
      } else if (play.IsFirstpackage()) {
        on(play.JudgeGamePass, [](int) { return true; });
      }
      return;
    case AchieveKind::Charm:
      return on(play.JudgeCharm, [&play, count] { return count(play.GetCharm()); });
    case AchieveKind::PassedWithOneCompany:
      return on(play.JudgePassedGameWithOneCompany, [&] { return play.myPLine->productLine.size() == 1; });
    case AchieveKind::PassedWithAllResearch:
      return on(play.JudgePassedGameWithUnlockAllTech, [&] { return AllResearchProgress(play); });
    case AchieveKind::SecondCompanyYears:
      return on(play.JudgeCompanyWasCreatedTenYear, [&] { return Fraction(SecondCompanyYears(play), row.target); });
  }
}

// Every purchase of a building tells how many the player owns now.
void AchievesManage::OnJudgeHaveBuildNum(PlayerInfo& play, Judge& judge) {
  play.buildManage->OnJudgeBuildNum.Subscribe(judge, [this, &play, &judge](int num) {
    SetValue(play, judge, Fraction(static_cast<float>(num), judge.row.target));
  });
}

// Every purchase of a building tells how many rooms the one just bought has.
void AchievesManage::OnJudgeHaveBuildRoomNum(PlayerInfo& play, Judge& judge) {
  play.buildManage->OnJudgeBuildRoomNum.Subscribe(judge, [this, &play, &judge](int room) {
    SetValue(play, judge, Fraction(static_cast<float>(room), judge.row.target));
  });
}

// Progress outlives a game, so what an earlier game completed completes again with its first event.
void AchievesManage::SetValue(PlayerInfo& play, Judge& judge, float progress) {
  float& value = judge.state.value;
  if (value < progress) value = std::min(progress, 1.0f);
  if (JudgeValue(judge)) CompleteAchieve(play, judge);
}

bool AchievesManage::JudgeValue(const Judge& judge) { return std::abs(judge.state.value - 1) < kCompletionTolerance; }

void AchievesManage::CompleteAchieve(PlayerInfo& play, Judge& judge) {
  judge.Expire();
  std::vector<std::string>& last = data_.LastAchieves;
  if (last.size() >= kLastAchievesKept) last.erase(last.begin(), last.end() - (kLastAchievesKept - 1));
  last.push_back(judge.row.id);

  StateData::AchieveData& state = judge.state;
  const bool isFirstTime = !state.Iscomplete;
  if (isFirstTime || ToolExent::ToDateTime(*state.Time) > play.GameTime()) {
    state.Time = ToolExent::toSaveTime(play.GameTime());
  }
  state.Iscomplete = true;
  state.ThisGameISComplete = true;
  SaveOrLog();
  shell.OnAchievementDone();

  if (!isFirstTime) return;
  if (judge.row.id == Unit::firstpackageAchieveID) {
    play.ShowFirstpackageshare();
  } else {
    shell.Notice("成就达成", judge.row.name);
  }
}

}  // namespace jiaye
