#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/record_layout.h"
#include "data/records.h"
#include "data/save_text.h"
#include "scenarios/bot_saves.h"
#include "support/sample_save.h"

// The text of a late game's main save, as the writer made it when the format was last changed on purpose. After such
// a change, renew it with: JIAYE_RENEW_SAVE_FORMAT=1 build/bin/scenario_tests --gtest_filter='SaveFormat.*'
#ifndef JIAYE_LATE_SAVE_TEXT
#error "the build names the file of the late game's save text"
#endif

namespace jiaye {
namespace {

using StateData::PlayerData;

// The names of the records that a save holds at least once.
class RecordKinds {
 public:
  template <SavedRecord Record>
  void Walk(const Record& record) {
    kinds.emplace(Record::kName);
    // A record without members would leave an explicit capture of this unused.
    record.WithMembers([&](const auto&... members) { (Walk(members), ...); });
  }

  std::set<std::string> kinds;

 private:
  template <class Record>
  void Walk(const Nullable<Record>& record) {
    if (record) Walk(*record);
  }

  template <class Element>
  void Walk(const std::vector<Element>& list) {
    for (const Element& element : list) Walk(element);
  }

  void Walk(const auto&) {}
};

std::set<std::string> KindsIn(const PlayerData& save) {
  RecordKinds walker;
  walker.Walk(save);
  return walker.kinds;
}

std::string ReadFixture() {
  std::ifstream file(JIAYE_LATE_SAVE_TEXT, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Reading goes by name and writing by the order of the record's list, so a text that comes back the same byte for byte
// holds every name and every position. A member renamed in both places reads as a damaged save.
TEST(SaveFormat, ALateGameIsWrittenAsItAlwaysWas) {
  if (std::getenv("JIAYE_RENEW_SAVE_FORMAT")) std::ofstream(JIAYE_LATE_SAVE_TEXT) << BsonHelper::ToJson(LateSave());
  const std::string text = ReadFixture();
  ASSERT_FALSE(text.empty()) << "no text in " << JIAYE_LATE_SAVE_TEXT;

  const PlayerData save = BsonHelper::FromJson<PlayerData>(text);
  EXPECT_TRUE(BsonHelper::ToJson(save) == text) << "the save text has changed; see the top of this file";
  EXPECT_TRUE(std::regex_search(text, std::regex(R"("Stock" : \[\{ "conterPrice" : [^,]+, "_id" : ")")));

  // The game writes no horse race, so the late game is the fixture of every other record.
  std::set<std::string> everyKind = KindsIn(SampleSave());
  everyKind.erase("HorseRaceData");
  everyKind.erase("HorseData");
  EXPECT_EQ(KindsIn(save), everyKind);
}

}  // namespace
}  // namespace jiaye
