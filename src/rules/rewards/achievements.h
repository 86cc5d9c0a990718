#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ordered_map.h"
#include "core/registry.h"
#include "data/records/rewards.h"
#include "rules/save_folder.h"

namespace jiaye {

class PlayerInfo;
class Shell;

// What an achievement measures. The numbers are those of the table's "type" column.
enum class AchieveKind {
  None,
  GameDays,
  CompanyFounded,
  CompanyFunds,
  Research,
  Medicine,
  Operations,
  RobotLevels,
  Buildings,
  BuildingRooms,
  GamePassed,
  Charm,
  PassedWithOneCompany,
  PassedWithAllResearch,
  SecondCompanyYears,
};

// One row of the "Achieve" table.
struct Achievement {
  std::string id;
  std::string name;
  std::string icon;
  std::string desc;
  AchieveKind kind = AchieveKind::None;
  double target = 0;        // Of the kinds that count.
  std::string companyType;  // Of the kinds that concern one company.
  std::string pre;          // The neighbours in the chain. At its ends they name no row.
  std::string next;
  int score = 0;
};

// The tabs of the achievement list.
enum class AchieveFilter { All = 1, Completed, Uncompleted };

// The achievements, and the settings record that holds them beside all else that outlives a game.
// A card counter raised by hand or a text is written at once, and if that fails, with the next save. What a delivery,
// a card's use or the owed treasure changes is written by the game's save that goes with it.
class AchievesManage : public BaseInter {
 public:
  // Reads the settings file and enters the registry.
  explicit AchievesManage(Shell& shell);

  // Throws when the file cannot be written.
  void Save();
  // The same, with a failure only logged: the next save of the game tries again, and tells the player.
  void SaveOrLog();

  void StartNewGame();
  // Starts to judge a game, new or continued.
  void setPlayInfo(PlayerInfo& play);

  // Both are null for an id that they do not know.
  const Achievement* FindRow(std::string_view id) const { return config_.Find(id); }
  const StateData::AchieveData* FindState(std::string_view id) const;
  bool IsComplete(std::string_view id) const;

  // The queries for the screens pass over ids that the table no longer has.
  int GetNumOfAchieves() const;
  int GetNumOfCompleted() const;
  // The points earned, and the points there are.
  std::pair<int, int> GetScore() const;
  // The last three completions of this game, oldest first.
  std::vector<std::string> LastAchieves() const;
  // The one step of each chain that a tab shows.
  std::vector<std::string> GetParents(AchieveFilter mode) const;
  // The earlier steps of a chain, nearest first.
  std::vector<std::string> GetChildren(std::string_view id) const;

  // The time machine's energy. It is written with the next save of the game.
  int GetTimeBackTimes() const { return data_.TimeTimes; }
  void ResetTimeBackTimes() { data_.TimeTimes = 0; }
  int AddTimeBackTimes();

  // Cards that were bought or given and are not yet used, by item id. Other items have no counter and are ignored.
  int GetCardNum(std::string_view itemId) const;
  void SetBuydata(std::string_view itemId, int num);
  // Stops at 0, since a card won in play was never counted. Only in memory: the use of a card saves the game, which
  // writes the counter with the card's effect.
  void SpendCard(std::string_view itemId, int num);

  // Every counter of bought or given goods: the cards by item id, and the gift bags by product id; and whether a
  // treasure is owed. These three change them only in memory, for a delivery, a load or a journey whose save writes
  // the file.
  ItemCounts Counters() const;
  void SetCounters(const ItemCounts& counters);
  void RaiseCounter(std::string_view id, int num);

  // How many gift bags were ever bought.
  int Buyhpgiftbagnum() const { return data_.buyhpgiftbagnum; }
  int Buymoneygiftbagnum() const { return data_.buymoneygiftbagnum; }
  void SetBuyhpgiftbagnum(int num);
  void SetBuymoneygiftbagnum(int num);

  // A treasure card has been used, and the next auction owes its treasure. The flag goes with the game's next save,
  // so that the card, its treasure and the flag are written together.
  bool isBuyTreasurecard() const { return data_.IsBuyTreasurecard; }
  void SetIsBuyTreasurecard(bool isOwed);

  // The version of the application in which a share was last rewarded.
  const Text& ShareNewsvision() const { return data_.shareNewsvision; }
  void SetShareNewsvision(std::string_view version);

  const Text& PlayName() const { return data_.playname; }
  void SetPlayName(std::string_view name);

  Shell& shell;
  // The files of every game, which the settings are one of.
  SaveFolder folder;

 private:
  // One achievement's ear on the running game.
  struct Judge : Owner {
    Judge(const Achievement& achievement, StateData::AchieveData& entry) : row(achievement), state(entry) {}

    const Achievement& row;
    StateData::AchieveData& state;
  };

  void Load();

  void InitAction(PlayerInfo& play);
  // Subscribes the judge to the event of its kind.
  void Listen(PlayerInfo& play, Judge& judge);
  // Each measure takes the event's arguments and gives the progress.
  template <typename Source, typename Measure>
  void Subscribe(PlayerInfo& play, Judge& judge, Source& event, Measure measure);
  // One subscription for each kind of achievement.
  void OnJudgeGameTimeAcheves(PlayerInfo& play, Judge& judge);
  void OnJudgeCreatComAcheves(PlayerInfo& play, Judge& judge);
  void OnJudgeComMonoeyAchieves(PlayerInfo& play, Judge& judge);
  void OnJudgeSATLvAcheves(PlayerInfo& play, Judge& judge);
  void OnJudgeUseMedAcheves(PlayerInfo& play, Judge& judge);
  void OnJudgeUseOpAcheves(PlayerInfo& play, Judge& judge);
  void OnJudgeRobotSAT_TimesAcheves(PlayerInfo& play, Judge& judge);
  void OnJudgeHaveBuildNum(PlayerInfo& play, Judge& judge);
  void OnJudgeHaveBuildRoomNum(PlayerInfo& play, Judge& judge);
  void OnJudgeGamePassAcheves(PlayerInfo& play, Judge& judge);
  void OnJudgeCharm(PlayerInfo& play, Judge& judge);
  void OnJudgePassedGameWithOneCompany(PlayerInfo& play, Judge& judge);
  void OnJudgePassedGameWithUnlockAllTech(PlayerInfo& play, Judge& judge);
  void OnJudgeCompanyWasCreatedTenYear(PlayerInfo& play, Judge& judge);
  void SetValue(PlayerInfo& play, Judge& judge, float progress);
  // Whether the progress has reached the end, within what single precision can tell apart.
  static bool JudgeValue(const Judge& judge);
  void CompleteAchieve(PlayerInfo& play, Judge& judge);

  OrderedMap<Achievement> config_;
  StateData::Achieves data_;
  bool isFileUnreadable_ = false;

  // The judges point into the record's list, which grows only while there are none.
  std::deque<Judge> judges_;
  Owner game_;
};

}  // namespace jiaye
