/*
 * Reads the achievement table and the settings record, answers the list's queries from the two
 * together, and keeps the counters of cards and gift bags. Table rows live in config_ and the
 * player's progress in data_, matched by id. The code that judges a running game writes to the
 * same data_, so one Save stores progress and counters together. Some setters save at once through
 * SaveOrLog, while others change memory only and wait for a later Save.
 */
#include "rules/rewards/achievements.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/save_text.h"
#include "data/unit.h"
#include "data/xml_data.h"

namespace jiaye {
namespace {

namespace Column = ConfigField::Achieve;

// The counter runs from 0 to 99: 98 becomes 99, and 99 goes back to 0.
constexpr int kTimeBackTimesWrap = 100;

AchieveKind ReadKind(const Row& row) {
  // The cell is compared as text, so "3" gives CompanyFunds while "03" gives None. A kind added
  // after SecondCompanyYears is not read until this bound names it.
  for (int number = 1; number <= static_cast<int>(AchieveKind::SecondCompanyYears); ++number) {
    if (row[Column::type] == std::to_string(number)) return static_cast<AchieveKind>(number);
  }
  return AchieveKind::None;
}

// Sums of money need more digits than a single-precision cell has.
double ReadTarget(const Row& row, double above) {
  const std::string_view text = Trim(row[Column::value]);
  // from_chars leaves the 0 in place when it finds no number or one out of range, and the check
  // below then rejects the row. Written as a negation, that check rejects NaN too.
  double target = 0;
  std::from_chars(text.data(), text.data() + text.size(), target);
  if (!(target > above)) Fail("table Achieve, row {}, column value: the target has to be above {}", row.Key(), above);
  return target;
}

Achievement ReadAchievement(const Row& row) {
  Achievement achievement{.id = row.Key(),
                          .name = row[Column::name],
                          .icon = row[Column::icon],
                          .desc = row[Column::desc],
                          .kind = ReadKind(row),
                          .pre = row[Column::pre],
                          .next = row[Column::next],
                          .score = row.Int(Column::score)};
  // The value cell is read by kind: a company type, a difficulty or a target to divide by. Kinds
  // that need none of these keep a target of 0.
  switch (achievement.kind) {
    case AchieveKind::None:
    case AchieveKind::PassedWithOneCompany:
    case AchieveKind::PassedWithAllResearch:
      break;
    case AchieveKind::CompanyFounded:
    case AchieveKind::Research:
      achievement.companyType = row[Column::value];
      break;
    case AchieveKind::GamePassed:
      // The difficulty is compared for equality and never divided by, so it needs no lower bound
      // and 0 is allowed.
      achievement.target = row.Int(Column::value);
      break;
    default:
      // Game days are divided by target - 1, so a target of 366 is full after 365 days and a
      // target of 1 would divide by zero. The other kinds here divide by the target itself.
      achievement.target = ReadTarget(row, achievement.kind == AchieveKind::GameDays ? 1 : 0);
  }
  return achievement;
}

// Null for an item that has no counter.
int StateData::Achieves::*CounterOf(std::string_view itemId) {
  using Record = StateData::Achieves;
  // Pointers to members let one table serve both const and mutable records.
  constexpr std::pair<std::string_view, int Record::*> kCounters[] = {
      {Unit::NiushiCard, &Record::NiuCardNum},
      {Unit::XiongshiCard, &Record::XiongCardNum},
      {Unit::Treasurecard, &Record::TreasurecardNum},
      {Unit::angelmoney, &Record::angelmoneynum},
      {Unit::hpbox, &Record::hpboxnum},
      {Unit::timeback, &Record::timebacknum},
      {Unit::indinvitation, &Record::indinvitationnum},
  };
  for (const auto& [id, counter] : kCounters) {
    if (id == itemId) return counter;
  }
  return nullptr;
}

// The cards' counters, and those of the two gift bags by their product ids.
constexpr std::string_view kCountedIds[] = {Unit::NiushiCard,
                                            Unit::XiongshiCard,
                                            Unit::Treasurecard,
                                            Unit::angelmoney,
                                            Unit::hpbox,
                                            Unit::timeback,
                                            Unit::indinvitation,
                                            "111",
                                            "112"};

// The treasure that a used card owes goes with the save that follows the card's use, so it is noted beside the
// counters, by the name of its member in the settings.
constexpr std::string_view kTreasureOwed = "IsBuyTreasurecard";

// Null for an id that has no counter.
template <class Settings>
auto CounterIn(Settings& data, std::string_view id) -> decltype(&data.buymoneygiftbagnum) {
  if (id == "111") return &data.buymoneygiftbagnum;
  if (id == "112") return &data.buyhpgiftbagnum;
  const auto counter = CounterOf(id);
  return counter ? &(data.*counter) : nullptr;
}

// One odd entry is no reason to give up the paid cards beside it.
void Repair(StateData::AchieveData& state) {
  // Progress is only ever raised later, and completion means being within a tiny distance of 1. A
  // stored 1.5 would therefore never complete, so it is cut to 1; negative values and NaN become
  // 0.
  state.value = state.value > 0 ? std::min(state.value, 1.0f) : 0;
  const bool hasDate = state.Time && MakeDate(state.Time->Year, state.Time->Month, state.Time->Day);
  // CompleteAchieve reads the date of an entry that is already complete, so such an entry must
  // have one.
  if (state.Iscomplete && !hasDate) state.Time = ToolExent::toSaveTime(Unit::StartTime);
}

}  // namespace

AchievesManage::AchievesManage(Shell& shell) : shell(shell) {
  for (const Row& row : XmlData(ConfigName::Achieve)) config_.Set(row.Key(), ReadAchievement(row));
  Load();
  ObjectManage::AddSceneObject(*this);
}

void AchievesManage::Load() {
  const std::string path = GlobalData::SaveFilePath(FileName::SettingFile);
  try {
    // With no text, or when parsing throws, data_ keeps its defaults, because the assignment comes
    // last.
    if (const auto text = RWLocalFile::ReadFileToString(path)) data_ = BsonHelper::FromJson<SaveData::Achieves>(*text);
  } catch (const std::exception&) {
    isFileUnreadable_ = true;
  }
  std::ranges::for_each(data_.Achieves_, Repair);
}

void AchievesManage::Save() {
  const std::filesystem::path path = GlobalData::SaveFilePath(FileName::SettingFile);
  // The file counts paid cards, so even a damaged one is worth keeping for the help desk.
  if (isFileUnreadable_) RWLocalFile::SetAside(path);
  // Cleared only once the damaged file has been set aside: if that throws, the next Save tries
  // again, and later saves don't set aside a good file.
  isFileUnreadable_ = false;
  RWLocalFile::WriteFile(GlobalData::SavePath(), path.filename().string(), BsonHelper::ToJson(data_));
}

// The next save of the game tries again, and it is that one which tells the player.
void AchievesManage::SaveOrLog() {
  try {
    Save();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the settings were not saved: {}", error.what()));
  }
}

// Call it before setPlayInfo, which leaves out every achievement still marked as done in this
// game. Progress and Iscomplete stay, as they outlive the game.
void AchievesManage::StartNewGame() {
  for (StateData::AchieveData& state : data_.Achieves_) state.ThisGameISComplete = false;
  data_.LastAchieves.clear();
}

// The pointer leads into data_.Achieves_, so don't keep it across setPlayInfo, which may append
// entries.
const StateData::AchieveData* AchievesManage::FindState(std::string_view id) const {
  const auto found = std::ranges::find_if(data_.Achieves_, [&](const auto& state) { return state.Id == id; });
  return found == data_.Achieves_.end() ? nullptr : &*found;
}

bool AchievesManage::IsComplete(std::string_view id) const {
  const StateData::AchieveData* state = FindState(id);
  return state && state->Iscomplete;
}

int AchievesManage::GetNumOfAchieves() const { return static_cast<int>(config_.size()); }

// Counts over the table and not the record, so the result can't exceed GetNumOfAchieves.
int AchievesManage::GetNumOfCompleted() const {
  return static_cast<int>(std::ranges::count_if(config_, [&](const auto& entry) { return IsComplete(entry.first); }));
}

std::pair<int, int> AchievesManage::GetScore() const {
  int earned = 0;
  int total = 0;
  for (const auto& [id, row] : config_) {
    total += row.score;
    if (IsComplete(id)) earned += row.score;
  }
  return {earned, total};
}

std::vector<std::string> AchievesManage::LastAchieves() const {
  std::vector<std::string> ids = data_.LastAchieves;
  std::erase_if(ids, [&](const std::string& id) { return !FindRow(id) || !IsComplete(id); });
  return ids;
}

std::vector<std::string> AchievesManage::GetParents(AchieveFilter mode) const {
  // Take a chain A, B, C with only A complete. All and Uncompleted show B, the first open step;
  // Completed shows A, the last one done. Once C is complete too, All and Completed show C, and
  // Uncompleted shows nothing.
  const auto isListed = [&](const Achievement& row) {
    if (!IsComplete(row.id)) return mode != AchieveFilter::Completed && (!FindRow(row.pre) || IsComplete(row.pre));
    if (mode == AchieveFilter::Uncompleted) return false;
    return !FindRow(row.next) || (mode == AchieveFilter::Completed && !IsComplete(row.next));
  };
  std::vector<std::string> ids;
  // The order is that of the record, and a row without an entry there is not listed.
  for (const StateData::AchieveData& state : data_.Achieves_) {
    if (const Achievement* row = FindRow(state.Id); row && isListed(*row)) ids.push_back(row->id);
  }
  return ids;
}

std::vector<std::string> AchievesManage::GetChildren(std::string_view id) const {
  std::vector<std::string> ids;
  // The step asked for is left out: for C in the chain A, B, C the result is B, A. An unknown id
  // gives an empty list.
  const Achievement* row = FindRow(id);
  // The bound ends a chain that leads back into itself.
  while (row && (row = FindRow(row->pre)) && ids.size() < config_.size()) ids.push_back(row->id);
  return ids;
}

int AchievesManage::AddTimeBackTimes() {
  return data_.TimeTimes = data_.TimeTimes < kTimeBackTimesWrap - 1 ? data_.TimeTimes + 1 : 0;
}

int AchievesManage::GetCardNum(std::string_view itemId) const {
  const auto counter = CounterOf(itemId);
  return counter ? data_.*counter : 0;
}

void AchievesManage::SetBuydata(std::string_view itemId, int num) {
  const auto counter = CounterOf(itemId);
  if (!counter) return;
  // num is added, not assigned: 3 with num 2 gives 5, and 2 with num -5 stops at 0. The sum is
  // taken in 64 bits so that it can't overflow before Saturate.
  data_.*counter = std::max(0, Saturate(int64_t{data_.*counter} + num));
  SaveOrLog();
}

void AchievesManage::SpendCard(std::string_view itemId, int num) { RaiseCounter(itemId, -num); }

ItemCounts AchievesManage::Counters() const {
  ItemCounts counters;
  // The result of CounterIn is dereferenced unchecked, so an id added to kCountedIds needs its
  // counter in CounterOf or CounterIn as well.
  for (const std::string_view id : kCountedIds) counters.push_back({.Itemid = id, .Num = *CounterIn(data_, id)});
  counters.push_back({.Itemid = kTreasureOwed, .Num = data_.IsBuyTreasurecard ? 1 : 0});
  return counters;
}

void AchievesManage::SetCounters(const ItemCounts& counters) {
  // Values replace the old ones, unlike in RaiseCounter. Counters not named in the list stay as
  // they are, and unknown ids are passed over.
  for (const auto& [id, num] : counters) {
    if (int* counter = CounterIn(data_, id)) *counter = std::max(num, 0);
    if (id == kTreasureOwed) data_.IsBuyTreasurecard = num != 0;
  }
}

// Reaches the gift bags too, which SetBuydata ignores, but not the owed treasure, which is a flag
// without a counter.
void AchievesManage::RaiseCounter(std::string_view id, int num) {
  if (int* counter = CounterIn(data_, id)) *counter = std::max(0, Saturate(int64_t{*counter} + num));
}

// Takes the new total, not the number just bought.
void AchievesManage::SetBuyhpgiftbagnum(int num) {
  data_.buyhpgiftbagnum = num;
  SaveOrLog();
}

void AchievesManage::SetBuymoneygiftbagnum(int num) {
  data_.buymoneygiftbagnum = num;
  SaveOrLog();
}

void AchievesManage::SetIsBuyTreasurecard(bool isOwed) { data_.IsBuyTreasurecard = isOwed; }

void AchievesManage::SetShareNewsvision(std::string_view version) {
  data_.shareNewsvision = version;
  SaveOrLog();
}

void AchievesManage::SetPlayName(std::string_view name) {
  data_.playname = name;
  SaveOrLog();
}

}  // namespace jiaye
