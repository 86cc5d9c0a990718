// A short run by default. JIAYE_SEEDS=1-200 makes it a long one, best under the sanitizers.

#include <algorithm>

#include "data/paths.h"
#include "data/save_text.h"
#include "scenarios/bot_saves.h"
#include "scenarios/random_player.h"

namespace jiaye {
namespace {

// One seed gives 8 * 25 = 200 random acts, with a walk home after each 25, so a state that no
// click leads out of is found within one outing.
constexpr int kOutings = 8;
constexpr int kActsPerOuting = 25;

class RandomPlay : public RandomPlayer {
 protected:
  // With no save the play begins on the title screen.
  void PlayFrom(const StateData::PlayerData* save) {
    for (const int seed : SeedsToPlay()) {
      Attempt(fmt::format("seed {}", seed), [&] {
        Begin(seed, save);
        for (int outing = 0; outing < kOutings; ++outing) {
          Act(kActsPerOuting);
          FindWayHome();
        }
        Continue();
        FindWayHome();
      });
    }
  }

  void Begin(int seed, const StateData::PlayerData* save) {
    // The old game goes first, so that it is not running while its folder is emptied. Seed() comes
    // before the launch, because the game takes up the options only then.
    game.reset();
    Seed(seed);
    std::filesystem::remove_all(folder.Path());
    if (save) InstallSave(folder.Path(), BsonHelper::ToJson(*save));
    save ? Continue() : Launch();
  }

  // Says what the run has left out, so that a long one can be judged.
  void TearDown() override {
    std::vector<std::string> sights = {"time-back", "won", "lost"};
    for (const char* kind : {"ui/screens", "ui/popups"}) {
      for (const auto& file : std::filesystem::directory_iterator(GlobalData::AssetPath() + kind)) {
        sights.push_back(file.path().stem());
      }
    }
    std::ranges::sort(sights);
    std::string missed;
    // The list has to be built before seen["time-back"] is read below: that lookup inserts a
    // missing key with 0, and contains() would then count it as met.
    for (const std::string& sight : sights) missed += seen.contains(sight) ? "" : ' ' + sight;
    fmt::print("{} time-backs. Never met:{}\n", seen["time-back"], missed);
  }
};

TEST_F(RandomPlay, FromTheTitleScreen) { PlayFrom(nullptr); }

TEST_F(RandomPlay, FromAnEarlySaveWithEveryTipStillToCome) {
  StateData::PlayerData save = EarlySave();
  save.UnlockData->FirstData.clear();
  PlayFrom(&save);
}

TEST_F(RandomPlay, FromALateSaveWithEveryReminderOn) {
  StateData::PlayerData save = LateSave();
  StateData::PlaySetting& on = *save.Setting;
  on.HouseAttention = on.BuildAttention = on.AuctionAttion = on.CooperationAttention = on.ManagerAttention = true;
  on.SpeedTime = Unit::ad_SpeedTimes;
  PlayFrom(&save);
}

TEST_F(RandomPlay, BehindEveryDoorOfALateSave) {
  for (const int seed : SeedsToPlay()) {
    Attempt(fmt::format("seed {}", seed), [&] {
      Begin(seed, &LateSave());
      Tour(5);
    });
  }
}

TEST_F(RandomPlay, ThroughTheWin) {
  StateData::PlayerData save = LateSave();
  StateData::RobotRaceData& race = *save.RobotRaceData;
  for (StateData::HospitalSkill& skill : race.Skill) skill.Lv = Unit::GameEndLv;
  // The first skill alone is put back by one level, and an update is entered for it from the
  // save's own time, so this one level is all that the skills lack.
  --race.Skill.front().Lv;
  race.Updata = StateData::UpdateSATDate{race.Skill.front().Id, save.NowTime, 2};
  PlayFrom(&save);
  // Seed() leaves seen as it is, so with several seeds one win in any of them is enough.
  EXPECT_TRUE(seen.contains("won"));
}

TEST_F(RandomPlay, ThroughTheFathersDeath) {
  StateData::PlayerData save = LateSave();
  save.Hospital->HpValue = 1;
  // Play starts at HpValue 1 with none of these three items in the store.
  std::erase_if(save.CollectData, [](const StateData::Warehouse& item) {
    return item.Itemid == Unit::hpMed || item.Itemid == Unit::littleHpMep || item.Itemid == Unit::hpbox;
  });
  PlayFrom(&save);
  EXPECT_TRUE(seen.contains("lost"));
}

TEST_F(RandomPlay, InTheSandbox) {
  // Seed() changes only the seed and the window size, so this choice holds for every seed of the
  // loop.
  options.isSandbox = true;
  for (const int seed : SeedsToPlay()) {
    Attempt(fmt::format("seed {}", seed), [&] {
      Begin(seed, nullptr);
      Act(kOutings * kActsPerOuting);
    });
  }
}

}  // namespace
}  // namespace jiaye
