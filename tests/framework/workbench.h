#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/stage.h"
#include "framework/row_pool.h"
#include "screens/shell/game_center.h"
#include "support/temp_folder.h"

namespace jiaye {

// The running game with the controls of Workbench.qml laid over its title screen. One design unit is half a pixel.
class Workbench : public testing::Test {
 protected:
  static SceneObject& Lay(Driver& game) {
    game.Wait(3200);
    return Center().GetSceneObject().Instantiate(JIAYE_TEST_TEMPLATES "/Workbench");
  }

  TempFolder folder;
  Driver game{{.dataFolder = folder.Path()}};
  BaseGmManage& bench = Attach<BaseGmManage>(Lay(game));
};

}  // namespace jiaye
