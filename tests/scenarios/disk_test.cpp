#include <csignal>
#include <filesystem>
#include <map>

#include <sys/resource.h>

#include "core/atomic_file.h"
#include "rules/player_info.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// One of the things that the code "开业大吉" gives, and that a game begun by the scenario lacks.
constexpr std::string_view kGiftItem = "405";

// While it lives, the system takes the first bytes of any file and refuses the rest.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit full = {.rlim_cur = 8, .rlim_max = before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class DiskScenario : public Scenario {
 protected:
  std::map<std::string, std::string> AllFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      if (entry.is_regular_file()) files[entry.path()] = *ReadWholeFile(entry.path());
    }
    return files;
  }

  void Redeem(std::string_view code) {
    Click("HomeFrame/Buttons/btnStoreroom");
    Click("btnCode");
    game->Type(code);
    Click("CodePanel/back");
  }

  std::string Today() const { return game->Text("HomeFrame/Head/Broad/Time/Day"); }
  std::string LedgerFile() const { return folder.Path() / "Host/Ledger.json"; }
};

TEST_F(DiskScenario, AFullDiskLeavesEveryFileAsItWas) {
  ContinueFrom();
  PassDays(1);
  const auto files = AllFiles();
  std::string said;
  {
    const FullDisk disk;
    PassDays(2);
    said = Dialog();
    DismissDialogs();
    Redeem("开业大吉");
  }
  EXPECT_TRUE(said.starts_with("存档失败")) << said;
  EXPECT_TRUE(AllFiles() == files);

  // The gift waits in the game, and its code in the host, until a save holds them.
  PassDays(1);
  Continue();
  EXPECT_EQ(Today(), "5");
  EXPECT_EQ(Player().GetCollectNum(kGiftItem), 1);
  Redeem("开业大吉");
  EXPECT_EQ(game->Text("Host/Notice/Text"), "这个兑换码已经用过了。");
}

// A redemption is the host's answer, the game's save of the gift, and then the host's note that the code is used. A
// kill between any two leaves the gift held or the code good, never neither and never both.
TEST_F(DiskScenario, AKillWhileACodeIsRedeemedLeavesTheGiftOrTheCode) {
  ContinueFrom();
  {
    const FullDisk disk;
    Redeem("开业大吉");
    DismissDialogs();
    Redeem("开业大吉");
  }
  EXPECT_EQ(game->Text("Host/Notice/Text"), "这个兑换码已经用过了。") << "a code that waits is not given twice";
  EXPECT_EQ(Player().GetCollectNum(kGiftItem), 1);
  Continue();
  EXPECT_EQ(Player().GetCollectNum(kGiftItem), 0) << "nothing of the gift was saved";

  const std::string ledger = LedgerFile();
  const std::optional<std::string> before = ReadWholeFile(ledger);
  Redeem("开业大吉");
  ASSERT_NE(ReadWholeFile(ledger), before);
  before ? ReplaceFile(ledger, *before) : (void)std::filesystem::remove(ledger);
  Continue();
  EXPECT_EQ(Player().GetCollectNum(kGiftItem), 1) << "the gift was saved, but the code not noted";
  Redeem("开业大吉");
  EXPECT_FALSE(game->IsShown("Host/Notice"));
  EXPECT_EQ(Player().GetCollectNum(kGiftItem), 1);

  Continue();
  Redeem("开业大吉");
  EXPECT_EQ(game->Text("Host/Notice/Text"), "这个兑换码已经用过了。");
}

TEST_F(DiskScenario, ATimeBackOnAFullDiskIsToldAndLeavesTheLastSave) {
  ContinueFrom();
  PassDays(2);
  {
    const FullDisk disk;
    Player().GotoTenDayLast(1);
    game->Wait(100);
  }
  EXPECT_TRUE(Dialog().starts_with("存档失败"));
  Continue();
  EXPECT_EQ(Today(), "3");
}

TEST_F(DiskScenario, ANewGameBeginsOnAFullDisk) {
  Launch();
  const FullDisk disk;
  Click("StartScene/btnStart");
  StartNewGame("btnhard");
  EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year/diff"), "年(噩梦)");
}

TEST_F(DiskScenario, DamagedPreferencesAndADamagedLedgerStopNeitherTheGameNorAGift) {
  ContinueFrom();
  const std::pair<const char*, const char*> damages[] = {
      {"开业大吉", ""},
      {"财源广进", "[General]\ndifficulty=-7\n"},
      {"早日康复", "\xFF\xFE[[=\n%\ndifficulty=@Variant(\\0\\0"},
      {"雪中送炭", R"({"ordersMade":"many","openOrders":7,"usedCodes":[{}]})"},
      {"妙手回春", R"({"ordersMade":1e30,"openOrders":[],"usedCodes":[]})"},
  };
  for (const auto& [code, text] : damages) {
    game.reset();
    for (const char* file : {"Preferences.ini", "Host/Ledger.json"}) ReplaceFile(folder.Path() / file, text);
    Continue();
    EXPECT_EQ(game->Text("HomeFrame/Head/Broad/Time/Year/diff"), "年(简单)") << text;
    Redeem(code);
    EXPECT_FALSE(game->IsShown("CodePanel")) << text;
  }
}

}  // namespace
}  // namespace jiaye
