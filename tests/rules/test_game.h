#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/native_host.h"
#include "support/temp_folder.h"

namespace jiaye {

class Company;

// A shell without screens, which keeps the dialogs for the test to answer and notes everything else that it is asked.
class RecordingShell : public Shell {
 public:
  // The dialog in front. Throws when there is none.
  const ShowContect& Top() const;

  // Presses a button of the dialog in front.
  void Choose(std::string_view caption);

  // Removes the dialog in front without pressing anything, and gives its text. Empty when there is none.
  std::string TakeText();

  // How often the method of this name has been called.
  int Count(std::string_view call) const;

  void ShowHint(ShowContect dialog) override { dialogs.push_back(std::move(dialog)); }
  void StopGame(ClockHold why) override { SetClock(&ClockHolds::Take, why); }
  void PlayGame(ClockHold why) override { SetClock(&ClockHolds::Release, why); }
  void RefeshView() override { Note(__func__); }
  void OnDayProgress(float fraction) override { dayProgress = fraction; }
  void OnPriceStep() override { Note(__func__); }
  void OnDayChanged(Date) override { Note(__func__); }
  void OnTimeBack(Date) override { Note(__func__); }
  void OnCollected() override { Note(__func__); }
  void OnCollectionUsed() override { Note(__func__); }
  void OnHealthChanged() override { Note(__func__); }
  void OnAchievementDone() override { Note(__func__); }
  void OnRewardDelivered() override { Note(__func__); }
  void SetHeadMessage(const std::string& line, const StateData::MessageData&) override { headline = line; }
  void ChooseCompany(std::function<void(const std::string&)> then) override { onChosen = std::move(then); }
  void ChooseStock(const std::string&, std::function<void(const std::string&)> then) override {
    onChosen = std::move(then);
  }
  void ShowSetBackTime(Action then) override { beforeGoingBack = std::move(then); }
  void ShowBarPanel() override { Note(__func__); }
  void ShowLoad() override { Note(__func__); }
  void BackGetMonoy() override { Note(__func__); }
  void ShowFirstpackageshare(bool) override { Note(__func__); }
  void ShowEnd() override { Note(__func__); }
  void ShowOver() override { Note(__func__); }

  std::vector<ShowContect> dialogs;  // The last one is in front.
  std::vector<std::string> calls;
  ClockHolds clockHolds;
  bool isClockRunning = true;  // While nothing holds the clock.
  float dayProgress = 0;
  std::string headline;
  std::function<void(const std::string& id)> onChosen;  // Of the chooser opened last.
  Action beforeGoingBack;

 private:
  void Note(const char* call) { calls.emplace_back(call); }
  void SetClock(void (ClockHolds::*change)(ClockHold), ClockHold why) {
    (clockHolds.*change)(why);
    isClockRunning = !clockHolds.IsHeld();
  }
};

// A platform that answers nothing and notes every call.
class RecordingHost : public NativeHost {
 public:
  struct Request {
    std::string method;
    std::vector<std::string> arguments;
  };

  void Call(std::string_view method, const std::vector<std::string>& arguments) override {
    calls.push_back({std::string(method), arguments});
  }
  std::optional<std::string> GetPreference(std::string_view key) const override;
  std::string GetDeviceIdentifier() const override { return "test-device"; }
  ScreenSize GetScreenSize() const override { return {1080, 1920}; }

  std::vector<Request> calls;
  std::map<std::string, std::string, std::less<>> preferences;
};

// A new game on the small tables of tests/rules/tables, with a fixed seed, a fixed real time and its own save folder.
class TestGame : public testing::Test {
 protected:
  TestGame();
  ~TestGame() override;

  // Changes a value of a table for the games started or loaded afterwards. A new row begins as a copy of the first.
  void SetCell(std::string_view table, std::string_view row, std::string_view column, std::string_view value);
  void SetDefault(std::string_view row, std::string_view value) { SetCell("DefaultValue", row, "value", value); }

  // Replaces the game as a restart of the program would: the achievements are read from their file again.
  void NewGame();
  void Load(std::string_view saveText);
  void SaveAndReload() { Load(SaveText()); }

  // Saves the game, and gives what the main file then holds.
  std::string SaveText();

  // Saves the game and loads it with a change. If that throws, the running game stays.
  void ReloadWith(const std::function<void(StateData::PlayerData&)>& change);

  // Day changes alone, in which no line works.
  void SkipDays(int days);
  void SkipUntilOpen(std::string_view feature);

  // Game seconds and whole days with all their logic steps.
  void RunSeconds(int seconds);
  void RunDays(int days);

  // The company of a type. Throws when there is none.
  Company& Com(std::string_view typeId = "1");
  // Founds a company for nothing.
  Company& AddCompany(std::string_view typeId);
  void SetFunds(double funds, std::string_view typeId = "1");
  void SetCash(double cash);

  // Completes the one robot level that is missing, and leaves only the news of it open.
  void ResearchWinningLevel();

  // The text of the newest message. Empty when there is none.
  std::string LastMessage() const;

  TempFolder folder;
  RecordingShell shell;
  RecordingHost host;
  std::unique_ptr<AchievesManage> achieves;
  std::unique_ptr<PlayerInfo> play;

 private:
  std::map<std::string, std::string, std::less<>> tableTexts_;
};

}  // namespace jiaye
