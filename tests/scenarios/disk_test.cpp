#include <csignal>
#include <map>

#include <sys/resource.h>

#include "core/atomic_file.h"
#include "rules/player_info.h"
#include "scenarios/scenario.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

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
    said += game->Text("Host/Notice/Title");
  }
  EXPECT_TRUE(said.starts_with("存档失败") && said.ends_with("操作失败")) << said;
  EXPECT_TRUE(AllFiles() == files);

  Choose("知道了");
  PassDays(1);
  Continue();
  EXPECT_EQ(Today(), "5");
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
