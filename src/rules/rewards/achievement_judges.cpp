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

// A count of uses or levels, as its share of the target.
auto CountTowards(const Achievement& row) {
  return [&row](int count) { return Fraction(static_cast<float>(count), row.target); };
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
    Judge& judge = judges_.emplace_back(row, *state);
    // A continued game is the same game: what it has completed already stays done, through a time-back too. Only a
    // new game clears the mark, and completes the row again with its first event.
    if (state->ThisGameISComplete) {
      judge.Expire();
    } else {
      Listen(play, judge);
    }
  }
}

void AchievesManage::Listen(PlayerInfo& play, Judge& judge) {
  switch (judge.row.kind) {
    case AchieveKind::None:
      return;
    case AchieveKind::GameDays:
      return OnJudgeGameTimeAcheves(play, judge);
    case AchieveKind::CompanyFounded:
      return OnJudgeCreatComAcheves(play, judge);
    case AchieveKind::CompanyFunds:
      return OnJudgeComMonoeyAchieves(play, judge);
    case AchieveKind::Research:
      return OnJudgeSATLvAcheves(play, judge);
    case AchieveKind::Medicine:
      return OnJudgeUseMedAcheves(play, judge);
    case AchieveKind::Operations:
      return OnJudgeUseOpAcheves(play, judge);
    case AchieveKind::RobotLevels:
      return OnJudgeRobotSAT_TimesAcheves(play, judge);
    case AchieveKind::Buildings:
      return OnJudgeHaveBuildNum(play, judge);
    case AchieveKind::BuildingRooms:
      return OnJudgeHaveBuildRoomNum(play, judge);
    case AchieveKind::GamePassed:
      return OnJudgeGamePassAcheves(play, judge);
    case AchieveKind::Charm:
      return OnJudgeCharm(play, judge);
    case AchieveKind::PassedWithOneCompany:
      return OnJudgePassedGameWithOneCompany(play, judge);
    case AchieveKind::PassedWithAllResearch:
      return OnJudgePassedGameWithUnlockAllTech(play, judge);
    case AchieveKind::SecondCompanyYears:
      return OnJudgeCompanyWasCreatedTenYear(play, judge);
  }
}

template <typename Source, typename Measure>
void AchievesManage::Subscribe(PlayerInfo& play, Judge& judge, Source& event, Measure measure) {
  event.Subscribe(judge, [this, &play, &judge, measure](const auto&... args) {
    SetValue(play, judge, static_cast<float>(measure(args...)));
  });
}

// Each day's settlement tells how far into the calendar the game has come.
void AchievesManage::OnJudgeGameTimeAcheves(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.JudgeGameTimes,
            [&play, &row = judge.row](double) { return DaysProgress(play, row.target); });
}

// The first company of a game is founded before the judges listen, so only a later one counts.
void AchievesManage::OnJudgeCreatComAcheves(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.myPLine->JudgeCreateCom,
            [&row = judge.row](const std::string& type) { return type == row.companyType; });
}

void AchievesManage::OnJudgeComMonoeyAchieves(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.JudgeGetMoney, [&row = judge.row](double funds) { return 1 / row.target * funds; });
}

// Research in other kinds of company leaves the progress as it is.
void AchievesManage::OnJudgeSATLvAcheves(PlayerInfo& play, Judge& judge) {
  play.SatManage->JudgeIsCompleteSat.Subscribe(judge, [this, &play, &judge](const std::string& type) {
    if (type == judge.row.companyType) SetValue(play, judge, play.SatManage->JudgeMaxLvByComId(type));
  });
}

void AchievesManage::OnJudgeUseMedAcheves(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.hospital->JudgeMedTimes, CountTowards(judge.row));
}

void AchievesManage::OnJudgeUseOpAcheves(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.hospital->JudgeOpTimes, CountTowards(judge.row));
}

// The robot's levels are summed over all its technologies.
void AchievesManage::OnJudgeRobotSAT_TimesAcheves(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.robotManage->research().OnJudgeRobotSAT, CountTowards(judge.row));
}

// The first edition's own win is judged only in that edition, whatever the difficulty.
void AchievesManage::OnJudgeGamePassAcheves(PlayerInfo& play, Judge& judge) {
  const Achievement& row = judge.row;
  if (row.id != Unit::firstpackageAchieveID) {
    Subscribe(play, judge, play.JudgeGamePass, [&row](int difficulty) { return difficulty == row.target; });
  } else if (play.IsFirstpackage()) {
    Subscribe(play, judge, play.JudgeGamePass, [](int) { return true; });
  }
}

void AchievesManage::OnJudgeCharm(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.JudgeCharm,
            [&play, &row = judge.row] { return Fraction(static_cast<float>(play.GetCharm()), row.target); });
}

void AchievesManage::OnJudgePassedGameWithOneCompany(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.JudgePassedGameWithOneCompany, [&play] { return play.myPLine->productLine.size() == 1; });
}

void AchievesManage::OnJudgePassedGameWithUnlockAllTech(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.JudgePassedGameWithUnlockAllTech, [&play] { return AllResearchProgress(play); });
}

void AchievesManage::OnJudgeCompanyWasCreatedTenYear(PlayerInfo& play, Judge& judge) {
  Subscribe(play, judge, play.JudgeCompanyWasCreatedTenYear,
            [&play, &row = judge.row] { return Fraction(SecondCompanyYears(play), row.target); });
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
