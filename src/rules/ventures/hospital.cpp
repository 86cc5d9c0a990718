/*
 * Plays the father's illness as a state machine that moves once per game day. Accounts drives it:
 * the state is refreshed, health falls, the bills are settled, low health is dealt with and
 * finished upgrades take effect. Health, state, fees and upgrades live in one record, data_, which
 * the manager owns and which its bills and technologies change by reference. Between those nightly
 * runs the player's medicine, surgery and pills act on the same record. At 0 health a pill from
 * the collection is tried before the game is ended.
 */
#include "rules/ventures/hospital.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "rules/economy/player_packet.h"
#include "rules/journal/message_log.h"
#include "rules/player_info.h"
#include "rules/ventures/robot_race.h"

namespace jiaye {

using enum IllnessState;

namespace {

namespace setting = ConfigField::DefaultValue;

// The share of full health at which the warnings begin.
constexpr float kDangerShare = 0.2f;

struct Pill {
  std::string_view id;
  std::string_view name;
};

// In the order in which a rescue reaches for them.
constexpr Pill kPills[] = {{Unit::hpMed, "速效救心丸"}, {Unit::littleHpMep, "低效救心丸"}};

// The number as text is both the saved form of a state and its row key in the table, so Grace is
// "1".
std::string IdOf(IllnessState state) { return std::to_string(static_cast<int>(state)); }

// The father's figures on admission, with the bills paid up. The fees and month totals start at 0 as they are.
void InitValue(StateData::HospitalData& data) {
  data.Hosdown = DefaultValue(setting::hospital_down).Int();
  data.Hossurgery = DefaultValue(setting::hospital_surgery).Int();
  data.HpValue = DefaultValue(setting::hospital_hp).Int();
  data.HosMedcine = DefaultValue(setting::hospital_medcine).Int();
  data.IsPay = true;
}

// The total is raised before the event, so listeners receive a count that includes this treatment.
void CountTreatment(const Event<int>& event, int& total) {
  if (!event.HasListeners()) return;
  AddTo(total, 1);
  event.Raise(total);
}

}  // namespace

HospitalManage::Worsening::Worsening(std::string_view rowId) {
  namespace column = ConfigField::Hosevent;
  const XmlData table(ConfigName::Hosevent);
  const Row& row = table[rowId];
  cd = row.IntRange(column::cd);
  down = row.IntRange(column::down);
  surgery = row.IntRange(column::surgery);
  medcine = row.IntRange(column::medcine);
  downup = row.Int(column::downup);
  surgeryup = row.Int(column::surgeryup);
}

// InitSkill is static because it runs before there is a manager. The draw has to wait for the
// delegated constructor, which loads the table row behind ordinary_.
HospitalManage::HospitalManage(PlayerInfo& play) : HospitalManage(play, InitSkill(play.GameTime())) {
  InitWorsenEvent(ordinary_);
}

// The record of a new game. Its first worsening is drawn once a manager holds it.
StateData::HospitalData HospitalManage::InitSkill(Date today) {
  StateData::HospitalData data;
  InitState(data, today);
  // InitState has just set StateTime. Both dates have to be filled, as the constructor checks each
  // of them.
  data.WorsenTime = data.StateTime;
  InitValue(data);
  data.IsOpSuccess = true;
  data.SkillItem = HospitalTechnologies::FirstLevels();
  return data;
}

void HospitalManage::InitState(StateData::HospitalData& data, Date today) {
  data.NowState = IdOf(Grace);
  data.StateTime = ToolExent::toSaveTime(today);
}

// bills_ and technologies_ keep references to data_, so data_ must stay declared ahead of them in
// the class. A record that breaks a rule below is refused before anything is played with it.
HospitalManage::HospitalManage(PlayerInfo& play, StateData::HospitalData data)
    : play_(play),
      data_(std::move(data)),
      bills_(play, data_),
      technologies_(play, data_, bills_),
      maxHp_(DefaultValue(setting::hospital_hp).Int()),
      pillHp_(DefaultValue(setting::hospital_revive).Int()) {
  const std::string& state = data_.NowState;
  // The length is tested first because State() reads the first character. Without it an empty text
  // could not be read at all, and "12" would pass for state 1.
  if (state.size() != 1 || State() < Grace || State() > SurgeryInVain) Fail("there is no illness state {}", state);
  if (data_.HpValue < 0) Fail("the father cannot have {} health", data_.HpValue);
  CheckDate(data_.StateTime);
  CheckDate(data_.WorsenTime);
}

int HospitalManage::GetlastDay() const { return DaysSince(*data_.StateTime, play_.GameTime()); }

// Upgrades and medicine can push the stored figure below 1, and it is kept as it is. With -3
// stored the daily loss is 1, and a worsening of 5 then brings it to 2, not 6.
int HospitalManage::hosDown() const { return std::max(data_.Hosdown, 1); }

int HospitalManage::hosSurgery() const { return std::max(data_.Hossurgery, 0); }

// Relies on NowState being one digit, which the constructor checks and SetState keeps.
IllnessState HospitalManage::State() const { return static_cast<IllnessState>(data_.NowState.front() - '0'); }

std::string HospitalManage::StateDescription() const {
  const std::string& desc = states_[data_.NowState][ConfigField::Hosstatus::desc];
  if (State() != Grace && State() != InSurgery) return desc;
  return FillIn(desc, {std::to_string(DaysLeftInState().value())});
}

void HospitalManage::SetState(IllnessState state) { data_.NowState = IdOf(state); }

// Restarts the count of days that DaysLeftInState measures from. SetState alone will do for
// Worsened, and for Stable after a surgery in vain, since neither ends by the calendar.
void HospitalManage::EnterState(IllnessState state) {
  SetState(state);
  data_.StateTime = ToolExent::toSaveTime(play_.GameTime());
}

// With a length of 7, 2 extra days and 4 days gone, 5 are left. The result may be 0 or negative
// once the state is overdue.
std::optional<int> HospitalManage::DaysLeftInState() const {
  const auto daysLeft = [this](IllnessState row, int64_t extraDays) {
    const int length = states_[IdOf(row)].Int(ConfigField::Hosstatus::value);
    return Saturate(extraDays + length - GetlastDay());
  };
  if (State() == Grace) return daysLeft(Grace, data_.LateDays);
  if (State() == InSurgery) return daysLeft(InSurgery, 0);
  // The table keeps this length in the row of the state that follows.
  if (State() == SurgeryInVain) return daysLeft(Stable, 0);
  return std::nullopt;
}

void HospitalManage::Accounts() {
  // The robot is settled first, and a game that it has just won cannot be lost on the same night.
  if (isDead_ || play_.robotManage->gameisOver()) return;
  // The order below matters. A ward day of the 1st is booked before that night's bill is issued.
  // Arrears that begin tonight change the loss from the next day on. Upgrades come last, so a
  // lower loss or a new pill does not help on the night it arrives.
  RefreshState();
  if (State() != Grace) {
    data_.HpValue = std::max(data_.HpValue - hosDown(), 0);
    bills_.BookWardDay();
  }
  bills_.Accounts();
  CheckHealth();
  technologies_.RefreshTime();
}

void HospitalManage::RefreshState() {
  // An expired state is left before the worsening is looked at. A surgery that ends on the day a
  // worsening falls due is therefore not failed by it, and the worsening then strikes as an
  // ordinary one.
  if (const std::optional<int> daysLeft = DaysLeftInState(); daysLeft && *daysLeft <= 0) LeaveState();
  if (State() == Grace || DaysSince(*data_.WorsenTime, play_.GameTime()) < data_.WorsenDay) return;

  if (State() == InSurgery) {
    // The player learns of it only when the surgery ends.
    data_.IsOpSuccess = false;
    // The new draw comes from the row for surgeries and waits in the record until EndSurgery
    // applies it.
    InitWorsenEvent(duringSurgery_);
  } else {
    StartWorsenEvent(ordinary_, "父亲病情恶化");
    SetState(Worsened);
  }
}

void HospitalManage::LeaveState() {
  if (State() == Grace) {
    EnterState(Stable);
    // Replaces the draw made at the start of the game, so the wait for the first worsening counts
    // from today.
    InitWorsenEvent(ordinary_);
    play_.message->Announce(MessageType::Hospital, ConfigId::Message::hospital_Unfree);
  } else if (State() == InSurgery) {
    EndSurgery();
  } else {
    SetState(Stable);
  }
}

void HospitalManage::EndSurgery() {
  // The flag is read and set back to true in one step, so the next surgery starts out as a
  // success.
  if (!std::exchange(data_.IsOpSuccess, true)) {
    StartWorsenEvent(duringSurgery_, "手术失败,病情恶化");
    EnterState(SurgeryFailed);
  } else if (hosSurgery() == 0) {
    EnterState(SurgeryInVain);
  } else {
    Heal(hosSurgery());
    EnterState(Stable);
  }
}

// The order of the draws is part of what a seed replays.
void HospitalManage::InitWorsenEvent(const Worsening& worsening) {
  // The date, the wait and the sizes are all fixed now and kept in the record, so a loaded game
  // meets the same worsening.
  data_.WorsenTime = ToolExent::toSaveTime(play_.GameTime());
  data_.WorsenDay = worsening.cd.Draw();
  data_.Worsensurgery = worsening.surgery.Draw();
  data_.Worsenmed = worsening.medcine.Draw();
  data_.Worsendown = worsening.down.Draw();
}

void HospitalManage::StartWorsenEvent(const Worsening& worsening, std::string_view news) {
  play_.message->addMessage(news, MessageType::Hospital, ConfigId::Message::hospital_worse);
  // In arrears the loss is already doubled, so the addition is doubled too, and the later halving
  // comes out right. A loss of 4 stands at 8; a worsening of 3 drawn and 2 fixed adds 10, giving
  // 18, and payment leaves 9, which is 4 + 5.
  const int arrearsFactor = bills_.isPay() ? 1 : 2;
  AddTo(data_.Hosdown, arrearsFactor * (int64_t{data_.Worsendown} + worsening.downup));
  Log::Info(fmt::format("病情恶化当前值{}", data_.Hosdown));
  AddTo(data_.Hossurgery, -int64_t{data_.Worsensurgery} - worsening.surgeryup);
  AddTo(data_.HosMedcine, -int64_t{data_.Worsenmed});
  // Whatever row this worsening came from, the next one is drawn from the ordinary row.
  InitWorsenEvent(ordinary_);
}

bool HospitalManage::UseMedcine() {
  Shell& shell = play_.shell;
  if (State() == Stable) return shell.Refuse("当前状态正常，无需使用");
  if (!bills_.RequirePaid()) return false;
  if (State() == Grace || State() == InSurgery) return shell.Refuse("当前状态下无法进行药物治疗");
  // The medicine's strength is a threshold and is not used up. Worsenings lower it and upgrades
  // raise it.
  if (hosMedcine() <= 0) return shell.Refuse("药效不足无法抑制病情恶化，请尽快提升科技");

  bills_.BookMedicine();
  // A surgery in vain brought no worsening of its own, so there is nothing to take back. Of the
  // other states only Worsened and SurgeryFailed get this far, and each takes back the fixed part
  // of its own row.
  if (State() != SurgeryInVain) {
    const Worsening& worsening = State() == Worsened ? ordinary_ : duringSurgery_;
    AddTo(data_.Hosdown, -int64_t{worsening.downup});
    AddTo(data_.Hossurgery, worsening.surgeryup);
  }
  shell.Notice("提示", "药物使用成功,抑制病情恶化");
  EnterState(Stable);
  CountTreatment(JudgeMedTimes, data_.TotalMedTime);
  shell.RefeshView();
  return true;
}

bool HospitalManage::UseOpeation() {
  if (!bills_.RequirePaid()) return false;
  // After a worsening or a failed surgery, medicine has to bring him back to Stable first.
  if (State() != Stable && State() != SurgeryInVain) return play_.shell.Refuse("当前状态下无法进行手术治疗");

  bills_.BookSurgery();
  EnterState(InSurgery);
  CountTreatment(JudgeOpTimes, data_.TotalOpTime);
  play_.shell.RefeshView();
  return true;
}

bool HospitalManage::UseLifeUp(int num) { return UsePill(Unit::hpMed, num, pillHp_); }

// Whole-number division: if the strong pill gives 25, the weak one gives 12.
bool HospitalManage::UselittleLifeUp(int num) { return UsePill(Unit::littleHpMep, num, pillHp_ / 2); }

bool HospitalManage::UsePill(std::string_view id, int num, int hp) {
  if (hosHp() >= maxHp_) return play_.shell.Refuse("目标状态稳定，无需使用");
  // UseItem stands last because it takes the pill, which must not happen when another test
  // refuses.
  if (isDead_ || num < 1 || !play_.collect->UseItem(id, static_cast<float>(num))) return false;
  Heal(hp);
  return true;
}

void HospitalManage::GetAdAwardHp() {
  if (State() == Grace) {
    AddTo(data_.LateDays, Unit::AwardHpLateDay);
  } else if (!isDead_) {
    Heal(Unit::AwardHp);
  }
}

void HospitalManage::Heal(int hp) { data_.HpValue = std::min(Saturate(int64_t{data_.HpValue} + hp), maxHp_); }

bool HospitalManage::IsInDanger() const {
  // With a maximum of 100, the warnings begin at exactly 20.
  return static_cast<float>(hosHp()) <= static_cast<float>(maxHp_) * kDangerShare;
}

void HospitalManage::CheckHealth() {
  if (hosHp() <= 0) {
    if (!Rescue()) Die();
  } else if (IsInDanger()) {
    play_.message->Announce(MessageType::Hospital, ConfigId::Message::hospital_danger);
  }
}

bool HospitalManage::Rescue() {
  for (const Pill& pill : kPills) {
    if (play_.collect->getNum(pill.id) < 1) continue;
    play_.message->Announce(MessageType::Hospital, ConfigId::Message::hospital_UseLife, {}, {std::string(pill.name)});
    // If UseCollect gives false, CheckHealth goes on to Die.
    return play_.UseCollect(pill.id, 1);
  }
  return false;
}

void HospitalManage::Die() {
  // From here on Accounts returns at once and pills are refused.
  isDead_ = true;
  play_.shell.StopGame(ClockHold::Ending);
  play_.message->addMessage("父亲因病去世", MessageType::Hospital, ConfigId::Message::hospital_die,
                            lifetime_.Bind([this] { ShowIsRevive(); }));
}

void HospitalManage::ShowIsRevive() {
  // Set before the file is deleted, so IsGameLost already answers true by then.
  isGameLost_ = true;
  RWLocalFile::DeleteIfPossible(GlobalData::SaveFilePath(FileName::SaveFile));

  // The dialog stays up under the newspapers, so that nothing behind it can be reached again.
  const auto showObituary = [this] {
    play_.shell.ShowOver();
    // The backup outlives the save until the player presses the button.
    RWLocalFile::DeleteIfPossible(GlobalData::BackupFilePath(FileName::SaveFile));
  };
  play_.shell.ShowHint({"游戏结束",
                        "很遗憾，父亲因病去世",
                        {{.caption = "确定", .action = lifetime_.Bind(showObituary), .closes = false}}});
}

}  // namespace jiaye
