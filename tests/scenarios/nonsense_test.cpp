// Saves that parse but hold nonsense. Each seed tries another handful of changes; JIAYE_SEEDS=1-50 tries them all.

#include <algorithm>
#include <set>
#include <span>

#include "data/paths.h"
#include "data/save_text.h"
#include "rules/day_cycle.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/ventures/robot_race.h"
#include "scenarios/bot_saves.h"
#include "scenarios/random_player.h"

namespace jiaye {
namespace {

constexpr size_t kChangesPerSeed = 30;
constexpr int kDaysToSettle = 16;

// Puts `value` in place of some of the save's text.
struct Change {
  // Key tokens joined as they stand in the text, quotes included, with [] for the entries of a
  // list, as in "Skill"[]"Lv".
  std::string field;
  size_t begin;
  size_t end;
  std::string value;

  bool Overlaps(const Change& other) const { return begin < other.end && other.begin < end; }
};

// Lists the changes for the first instance of every field of a save.
class ChangeFinder {
 public:
  // Reads the whole text at once, so `changes` is filled when the constructor returns. The offsets
  // hold only for this very text. The root has an empty field name and is never replaced itself.
  explicit ChangeFinder(std::string_view text) : text_(text) { ReadValue(""); }

  std::vector<Change> changes;

 private:
  char Peek() {
    at_ = text_.find_first_not_of(" ,:", at_);
    return text_[at_];
  }

  std::string ReadToken() {
    const size_t begin = at_;
    if (text_[at_] != '"') {
      // A closing brace does not end a token, so a space has to stand before it. NumberLong("5")
      // stays in one piece.
      at_ = text_.find_first_of(" ,]", at_);
    } else {
      while (text_[++at_] != '"') at_ += text_[at_] == '\\';
      ++at_;
    }
    return std::string(text_.substr(begin, at_ - begin));
  }

  void ReadValue(const std::string& field) {
    const char first = Peek();
    const size_t begin = at_;
    const std::vector<std::string> values = first == '{'   ? ReadRecord(field)
                                            : first == '[' ? ReadList(field)
                                                           : NonsenseFor(ReadToken());
    // Tested only after the value has been read, since reading is what moves `at_` past it. A
    // later list entry adds nothing for the paths that an earlier one had.
    if (field.empty() || !fields_.insert(field).second) return;
    for (const std::string& value : values) changes.push_back({field, begin, at_, value});
  }

  std::vector<std::string> ReadRecord(const std::string& field) {
    for (++at_; Peek() != '}';) ReadValue(field + ReadToken());
    ++at_;
    return {"null", "{ }"};
  }

  // The list is emptied, cut down to its first entry, and given that entry twice.
  std::vector<std::string> ReadList(const std::string& field) {
    const size_t begin = ++at_;
    std::string first;
    while (Peek() != ']') {
      ReadValue(field + "[]");
      if (first.empty()) first = text_.substr(begin, at_ - begin);
    }
    // For [1, 2] `first` is 1 and `all` is 1, 2, which gives [], [1] and [1, 1, 2]. The increment
    // steps over the closing bracket after the length is taken.
    const std::string_view all = text_.substr(begin, at_++ - begin);
    if (first.empty()) return {};
    return {"[]", fmt::format("[{}]", first), fmt::format("[{}, {}]", first, all)};
  }

  // The token's spelling tells its type, and the order of the tests matters: a quoted "1.5" is
  // text before it could pass for a fraction. Whole numbers get the limits of 32 bits, and long
  // ones the largest of 64.
  static std::vector<std::string> NonsenseFor(std::string_view token) {
    if (token == "true" || token == "false") return {token == "true" ? "false" : "true"};
    if (token.starts_with('"') || token == "null") return {"null", R"("2")", R"("{9}<color=")"};
    if (token.starts_with("NumberLong")) return {"-1", R"(NumberLong("9223372036854775807"))"};
    if (token.find('.') != token.npos) return {"0.0", "-1.0", "3E+38", "NaN"};
    return {"0", "-1", "9999", "2147483647", "-2147483648"};
  }

  std::string_view text_;
  size_t at_ = 0;
  std::set<std::string> fields_;
};

std::string Changed(std::string text, std::vector<Change> changes) {
  // From the back to the front, so that a replacement of another length leaves the offsets still
  // to come valid. This needs changes that do not overlap.
  std::ranges::sort(changes, std::greater(), &Change::begin);
  for (const Change& change : changes) text.replace(change.begin, change.end - change.begin, change.value);
  return text;
}

// Loads a save and lets days pass with no window. False when it is refused; throws when it is taken and goes wrong.
bool PlaysOn(const std::string& text) {
  GlobalData::KeepNoSaves();
  Unit::nowDifficulty = DifficultyMode::Easy;
  NoScreens shell;
  AchievesManage achieves(shell);
  std::unique_ptr<PlayerInfo> play;
  try {
    // Only this first load may be refused. The same exception from the days or from the second
    // load leaves the function, for what was taken must stay loadable.
    play = std::make_unique<PlayerInfo>(shell, achieves, text);
  } catch (const std::runtime_error&) {
    return false;
  }
  if (play->robotManage->gameisOver()) Fail("the game is over, and so will never be saved again");
  achieves.setPlayInfo(*play);
  for (int day = 0; day < kDaysToSettle; ++day) {
    play->day->OnLogicAction();
    play->day->GOToNextDay();
  }
  const std::string later = BsonHelper::ToJson(play->MakeRecord());
  // The old game goes before the new one is built; assigning alone would have both alive for a
  // while.
  play.reset();
  play = std::make_unique<PlayerInfo>(shell, achieves, later);
  return true;
}

class Nonsense : public RandomPlayer {
 protected:
  // Tries each change alone, and gives those that can be played on with together.
  std::vector<Change> Sift(const std::string& save, std::span<const Change> changes) {
    std::vector<Change> taken;
    for (const Change& change : changes) {
      Attempt(Name(change), [&] {
        const bool fits = std::ranges::none_of(taken, [&](const Change& other) { return change.Overlaps(other); });
        // PlaysOn stands first so that a change is tried even where it overlaps one already taken.
        // When it throws, the change is not taken.
        if (PlaysOn(Changed(save, {change})) && fits) taken.push_back(change);
      });
    }
    return taken;
  }

  static std::string Name(const Change& change) { return change.field + " = " + change.value.substr(0, 24); }
};

TEST_F(Nonsense, ASaveIsRefusedOrElsePlaysOnSoundly) {
  const std::string save = BsonHelper::ToJson(LateSave());
  std::vector<Change> changes = ChangeFinder(save).changes;
  // A generator with its default seed shuffles alike in each run, so a seed number keeps meaning
  // the same handful while the save stays the same.
  std::ranges::shuffle(changes, std::mt19937());

  for (const int seed : SeedsToPlay()) {
    // Seeds count from 1 and wrap round. With 100 changes, seed 4 starts at 90 and gets the last
    // 10, and seed 5 starts at 20.
    const size_t first = (seed - 1) * kChangesPerSeed % changes.size();
    game.reset();
    Seed(seed);
    const auto handful = std::span(changes).subspan(first, std::min(kChangesPerSeed, changes.size() - first));
    const std::vector<Change> taken = Sift(save, handful);
    fmt::print("from change {} of {}: {} of {} are taken\n", first, changes.size(), taken.size(), handful.size());

    std::string names = fmt::format("seed {}", seed);
    for (const Change& change : taken) names += "\n" + Name(change);
    Attempt(names, [&] {
      InstallSave(folder.Path(), Changed(save, taken));
      Continue();
      // Two changes may contradict each other.
      if (PlayerInfo::Instance()) Tour(1);
    });
  }
}

}  // namespace
}  // namespace jiaye
