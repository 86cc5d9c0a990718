/*
 * Builds the world in which the rule tests run and gives them the means to steer it. The
 * constructor loads the tables, fixes chance and time, and starts a game; after that a test
 * changes a table, reloads a changed save or lets time pass. A game holds references to the shell
 * and the achievements, so NewGame and Load replace the two in a set order. Both leave earlier
 * references into the old game dangling.
 */
#include "rules/test_game.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "core/random.h"
#include "core/tick.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/xml_data.h"
#include "rules/day_cycle.h"
#include "rules/economy/company_list.h"
#include "rules/journal/message_log.h"
#include "rules/journal/unlocks.h"
#include "rules/new_game.h"
#include "rules/rewards/bridge.h"
#include "rules/ventures/hospital.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {
namespace {

constexpr uint64_t kSeed = 1;
constexpr int64_t kRealTime = 1'700'000'000;

}  // namespace

const ShowContect& RecordingShell::Top() const {
  if (dialogs.empty()) Fail("no dialog is open");
  // The reference holds only until a dialog is opened or closed.
  return dialogs.back();
}

void RecordingShell::Choose(std::string_view caption) {
  // A copy, because the button is still needed after its dialog has been removed, and its action
  // may open others.
  const ShowContect dialog = Top();
  const auto button = std::ranges::find(dialog.buttons, caption, &DialogButton::caption);
  if (button == dialog.buttons.end()) Fail("the dialog \"{}\" has no button \"{}\"", dialog.contect, caption);
  // Closing comes before the action. Otherwise a dialog opened by the action would be in front and
  // be removed in its place.
  if (button->closes) dialogs.pop_back();
  if (button->action) button->action();
}

std::string RecordingShell::TakeText() {
  if (dialogs.empty()) return {};
  std::string text = std::move(dialogs.back().contect);
  dialogs.pop_back();
  return text;
}

int RecordingShell::Count(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }

std::optional<std::string> RecordingHost::GetPreference(std::string_view key) const {
  const auto found = preferences.find(key);
  return found == preferences.end() ? std::nullopt : std::optional(found->second);
}

TestGame::TestGame() {
  for (const auto& file : std::filesystem::directory_iterator(JIAYE_TEST_TABLES)) {
    std::ostringstream text;
    text << std::ifstream(file.path()).rdbuf();
    const std::string table = file.path().stem();
    // The text is kept under the table's name as well, since SetCell makes its changes on it.
    XmlLoad::LoadByString(tableTexts_[table] = text.str(), table);
  }
  // Has to precede NewGame, which reads the achievements from this folder.
  GlobalData::SetDataFolder(folder.Path());
  RandomTool::Seed(kSeed);
  PinUnixSeconds(kRealTime);
  // These two belong to the whole program and would carry over from the test before.
  Unit::nowDifficulty = DifficultyMode::Easy;
  Unit::nowRobotSelect.clear();
  AndroidSDK::GetSinagle().SetHost(&host);
  NewGame();
}

TestGame::~TestGame() {
  // The game ends while the host is still set, and only then is the host withdrawn, which dies
  // with this fixture.
  play.reset();
  TickManage::Pump();
  AndroidSDK::GetSinagle().SetHost(nullptr);
  PinUnixSeconds(std::nullopt);
}

void TestGame::SetCell(std::string_view table, std::string_view row, std::string_view column, std::string_view value) {
  const std::string name(table);
  const std::string id(row);
  const std::string attribute(column);
  pugi::xml_document document;
  // An unknown table throws here instead of being created.
  document.load_string(tableTexts_.at(name).c_str());
  pugi::xml_node rows = document.child("Config").child(name.c_str());
  pugi::xml_node node = rows.find_child_by_attribute("id", id.c_str());
  if (!node) {
    // The copy brings the other columns of the first row along, and its id too, which must be
    // replaced at once.
    node = rows.append_copy(rows.first_child());
    node.attribute("id") = id.c_str();
  }
  // Removing and appending works whether or not the row had the column; removing a missing one
  // does nothing.
  node.remove_attribute(attribute.c_str());
  node.append_attribute(attribute.c_str()) = std::string(value).c_str();

  std::ostringstream text;
  document.save(text);
  // Storing the new text lets several changes to one table add up.
  XmlLoad::LoadByString(tableTexts_[name] = text.str(), name);
}

void TestGame::NewGame() {
  // The old game refers to the old achievements and must go before they are replaced.
  play.reset();
  achieves = std::make_unique<AchievesManage>(shell);
  play = InitPlayerInfo(shell, *achieves);
  achieves->setPlayInfo(*play);
}

void TestGame::Load(std::string_view saveText) {
  // Held apart until the save has proved readable. The new game is also complete before the old
  // one is released, so an exception leaves both old objects in place.
  auto loadedAchieves = std::make_unique<AchievesManage>(shell);
  try {
    play = std::make_unique<PlayerInfo>(shell, *loadedAchieves, saveText);
  } catch (const std::exception&) {
    // Registers the old achievements again, since they stay in use after the failed load.
    ObjectManage::AddSceneObject(*achieves);
    throw;
  }
  // Only now may the old achievements go, as the game that referred to them is already replaced.
  achieves = std::move(loadedAchieves);
  achieves->setPlayInfo(*play);
}

std::string TestGame::SaveText() {
  play->SaveData();
  return RWLocalFile::ReadFileToString(GlobalData::SaveFilePath(FileName::SaveFile)).value();
}

void TestGame::ReloadWith(const std::function<void(StateData::PlayerData&)>& change) {
  auto data = BsonHelper::FromJson<StateData::PlayerData>(SaveText());
  change(data);
  // The changed data passes through the same loading as a real save, so a senseless value is
  // refused here with an exception.
  Load(BsonHelper::ToJson(data));
}

void TestGame::SkipDays(int days) {
  for (int day = 0; day < days; ++day) play->day->GOToNextDay();
  TickManage::Pump();
}

void TestGame::SkipUntilOpen(std::string_view feature) {
  // When the feature is already open the difference is zero or negative, and no day is skipped.
  SkipDays(play->unLockManage->GetUnLockDay(feature) - Unit::GameDay(play->GameTime()));
}

void TestGame::RunSeconds(int seconds) {
  for (int second = 0; second < seconds; ++second) {
    // A second consists of all its logic steps first and then one tick of the day, the order that
    // the rules are run in here.
    for (int step = 0; step < DayCycle::Frame; ++step) play->day->OnLogicAction();
    play->day->OnDayAccout();
    TickManage::Pump();
  }
}

void TestGame::RunDays(int days) {
  // Death ends the run early, as the date might then never reach the end. Both conditions are
  // looked at once per second.
  const Date end = AddDays(play->GameTime(), days);
  while (play->GameTime() < end && !play->hospital->IsDead()) RunSeconds(1);
}

Company& TestGame::Com(std::string_view typeId) {
  if (Company* company = play->myPLine->GetComById(typeId)) return *company;
  Fail("the player has no company of type {}", typeId);
}

Company& TestGame::AddCompany(std::string_view typeId) {
  Company& company = play->myPLine->AddIndustry(std::make_unique<Company>(*play, typeId));
  play->RefreshFixedMoney();
  return company;
}

void TestGame::SetFunds(double funds, std::string_view typeId) {
  // Only the difference is paid in, and it is negative when the funds are to shrink.
  Com(typeId).GetMoney(funds - Com(typeId).GetAllMoney());
}

void TestGame::SetCash(double cash) { play->GetMoney(cash - play->flowMoney()); }

void TestGame::ResearchWinningLevel() {
  SetCash(1000);
  ReloadWith([](StateData::PlayerData& data) {
    // Every skill stands at 50 but one at 49, so a single finished upgrade decides the game.
    for (auto& skill : data.RobotRaceData->Skill) skill.Lv = skill.Id == "5" ? 49 : 50;
  });
  EXPECT_FALSE(play->robotManage->gameisOver());
  play->robotManage->research().AddUpdata("5");
  SkipDays(1);
  // The day may have opened other dialogs, which would otherwise be in front of the news.
  std::erase_if(shell.dialogs, [](const ShowContect& dialog) { return dialog.title != "研发成功"; });
}

std::string TestGame::LastMessage() const {
  const std::vector<StateData::MessageData>& log = play->message->message();
  return log.empty() ? std::string() : std::string(log.back().Content);
}

}  // namespace jiaye
