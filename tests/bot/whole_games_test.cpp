/*
 * Plays whole games with the bot and holds their outcome, length and number of companies to
 * bounds. A strategy drives a Game until a given day or an earlier end. One test also runs the bot
 * as a separate program and continues from the save it leaves.
 */
#include <cstdlib>

#include "bot/bot_game.h"
#include "bot/steady.h"
#include "rules/economy/company.h"
#include "rules/economy/company_list.h"
#include "rules/player_info.h"
#include "support/temp_folder.h"

namespace jiaye::Bot {
namespace {

// Turns hours of play into game days: a quarter of an hour is 75 days, and 3.6 hours are 1080.
constexpr int kDaysPerHour = 300;

TEST_F(BotTest, ANeglectedFatherDiesWithinTheYearAndSoonerOnEachHarderLevel) {
  int previous = 365;
  for (const DifficultyMode difficulty : {DifficultyMode::Easy, DifficultyMode::Normal, DifficultyMode::Hard}) {
    Game game(difficulty, kSeed);
    Idle idle;
    // Each game gets only as many days as the easier one lasted, so the loss on Normal must come
    // before the day of the loss on Easy.
    game.PlayUntil(idle, previous);
    EXPECT_EQ(game.GetOutcome(), Outcome::Lost) << DifficultyName(difficulty);
    EXPECT_LT(game.Day(), previous) << DifficultyName(difficulty);
    previous = game.Day();
  }
}

TEST_F(BotTest, GoodsSellWithinAMinuteAndASecondCompanyFollowsInAQuarterOfAnHour) {
  Game game(DifficultyMode::Easy, kSeed);
  Steady steady;
  const Company& factory = *game.play().myPLine->productLine.front();
  bool hasSold = false;
  for (int second = 0; second < 60 && !hasSold; ++second) {
    // The company's funds and the player's cash are summed, so that moving money between the two
    // does not pass for a sale.
    const double funds = factory.GetAllMoney() + game.play().flowMoney();
    game.PlaySecond(steady);
    hasSold = factory.GetAllMoney() + game.play().flowMoney() > funds;
  }
  EXPECT_TRUE(hasSold);

  game.PlayUntil(steady, kDaysPerHour / 4);
  EXPECT_EQ(game.CountCompanies(), 2);
}

struct Level {
  DifficultyMode difficulty;
  uint64_t seed;
  double fewestHours;
  double mostHours;
};

class SteadyPlay : public BotTest, public testing::WithParamInterface<Level> {};

TEST_P(SteadyPlay, WinsInTimeWithMostOfTheCompanies) {
  const Level& level = GetParam();
  Game game(level.difficulty, level.seed);
  Steady steady;
  // On Easy, for example, the win must come no earlier than day 900 and by day 1080.
  game.PlayUntil(steady, static_cast<int>(level.mostHours * kDaysPerHour));
  EXPECT_EQ(game.GetOutcome(), Outcome::Won);
  EXPECT_GE(game.Day(), level.fewestHours * kDaysPerHour);
  EXPECT_GE(game.CountCompanies(), 6);
}

// Many seeds lose on hard. If a change of the content loses this one, measure as docs/balance.md says and pick another.
INSTANTIATE_TEST_SUITE_P(EachLevel, SteadyPlay,
                         testing::Values(Level{DifficultyMode::Easy, 1, 3, 3.6},
                                         Level{DifficultyMode::Normal, 1, 3.6, 4.3},
                                         Level{DifficultyMode::Hard, 1, 4.3, 7}),
                         [](const auto& test) { return std::string(DifficultyName(test.param.difficulty)); });

TEST_F(BotTest, ASeedReplaysItsGame) {
  const auto playFor = [](uint64_t seed) {
    Game game(DifficultyMode::Easy, seed);
    Steady steady;
    game.PlayUntil(steady, 50);
    return game.play().fixedMoney();
  };
  EXPECT_EQ(playFor(1), playFor(1));
  EXPECT_NE(playFor(1), playFor(2));
}

TEST_F(BotTest, TheSaveThatTheProgramLeavesLoadsAndGoesOn) {
  const TempFolder folder;
  const std::string command = fmt::format(
      "'{}' --difficulty normal --strategy steady --seed 3 --data-dir '{}' "
      "--until-day 40",
      JIAYE_BOT, folder.Path().string());
  // Capturing starts before the command, because the child process inherits the redirected output.
  testing::internal::CaptureStdout();
  const int status = std::system(command.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"outcome\":\"running\",\"day\":40,\"companies\":1}\n");
  // Fatal, unlike the check above, since the rest needs the save that the program wrote.
  ASSERT_EQ(status, 0);

  GlobalData::SetDataFolder(folder.Path());
  // No difficulty is given here: Normal, checked below, has to come from the save.
  Game game(kSeed);
  EXPECT_EQ(game.Day(), 40);
  EXPECT_EQ(Unit::nowDifficulty, DifficultyMode::Normal);
  EXPECT_EQ(game.play().GetBankDays(), Unit::MaxBankDay);

  GlobalData::KeepNoSaves();
  Steady steady;
  game.PlayUntil(steady, 150);
  EXPECT_EQ(game.GetOutcome(), Outcome::Running);
  EXPECT_GE(game.CountCompanies(), 2);
}

}  // namespace
}  // namespace jiaye::Bot
