#include "framework/icons.h"

#include "framework/workbench.h"

namespace jiaye {
namespace {

// Some folders number their pictures with at least two digits, so a short id is padded there and only there. A
// picture that does not exist gives none.
TEST_F(Workbench, EachIconIsLookedForUnderItsOwnNumbering) {
  using Loader = const Sprite& (*)(std::string_view);
  const struct {
    Loader load;
    std::string_view id, name;
  } cases[] = {
      {LoadItemIcon, "101", "ItemIcon/item_101"},
      {LoadTechIcon, "1", "TechIcon/tech_1"},
      {LoadComIcon, "1", "ComIcon/com_1"},
      {LoadHeadIcon, "3", "HeadIcon/man_03"},
      {LoadAchieveIcon, "101", "AchieveIcon/achieve_101"},
      {LoadCooperIocn, "1", "CoomperationIcon/coop_01"},
      {LoadExpressionIocn, "2", "ExpressionIcon/expression_02"},
      {LoadAuctionIcon, "101", "AuctionIcon/auc_101"},
      {LoadBuildIcon, "1", "BuildIcon/im_f_01"},
      {LoadMessageIcon, "7", "Message/msg_07"},
      {LoadProductionIcon, "1", "Production/cangpin_4_01"},
      {LoadBarIcon, "1", "BarIcon/bar_1"},
      {LoadRobotIcon, "1", "RobotIcon/robot_1"},
      {LoadItemIcon, "999", ""},
  };
  for (const auto& [load, id, name] : cases) {
    EXPECT_EQ(load(id).name, name) << id;
  }
}

}  // namespace
}  // namespace jiaye
