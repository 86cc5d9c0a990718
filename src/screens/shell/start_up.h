#pragma once

#include <optional>

#include "data/unit.h"
#include "framework/screen.h"

namespace jiaye {

class AssetsLoadScript;

namespace SceneName {
constexpr const char* Init = "Init";
constexpr const char* Home = "Home";
}  // namespace SceneName

// The start-up scene. Behind its picture it makes a controller and gets the tables and the templates ready; after
// three seconds it hands over to the title screen.
class InitScene : public BaseGmManage {
 public:
  // The way into the game, at launch and after every ending.
  static void Load();

  using BaseGmManage::BaseGmManage;

  void Init() override;

 private:
  void FixAndroidOCrash();
  void GameStart(AssetsLoadScript& tables);
};

// The difficulty of the last game that was started from the title.
std::optional<DifficultyMode> StoredDifficulty();

// Gives true once all the loader's tables are in. Otherwise it tells the player, whose answer runs `onFailure`.
bool FinishLoadingOrExplain(AssetsLoadScript& tables, Action onFailure);

}  // namespace jiaye
