/*
 * Turns ids into sprites, with one cache behind all the loaders. Each loader pairs an id with a
 * folder and file prefix, and the full path that results is the cache key, so equal ids from
 * different folders do not collide.
 */
#include "framework/icons.h"

#include "core/ordered_map.h"

namespace jiaye {
namespace {

// Whatever the lookup returned is stored under the path, and a later call for that path gets the
// stored sprite without going to the resources again.
const Sprite& Load(std::string prefix, std::string_view id) {
  static OrderedMap<Sprite> icons;
  const std::string path = std::move(prefix).append(id);
  if (const Sprite* known = icons.Find(path)) return *known;
  return icons.Set(path, Resources::LoadSprite(path));
}

// In some folders the numbers have at least two digits.
const Sprite& LoadPadded(const std::string& prefix, std::string_view id) {
  // With the prefix "HeadIcon/man_", id "7" gives "HeadIcon/man_07" and "12" gives
  // "HeadIcon/man_12". An empty id gets the zero too.
  return Load(id.size() <= 1 ? prefix + '0' : prefix, id);
}

}  // namespace

const Sprite& LoadItemIcon(std::string_view id) { return Load("ItemIcon/item_", id); }
const Sprite& LoadTechIcon(std::string_view id) { return Load("TechIcon/tech_", id); }
const Sprite& LoadComIcon(std::string_view id) { return Load("ComIcon/com_", id); }
const Sprite& LoadHeadIcon(std::string_view id) { return LoadPadded("HeadIcon/man_", id); }
const Sprite& LoadAchieveIcon(std::string_view id) { return Load("AchieveIcon/achieve_", id); }
const Sprite& LoadCooperIocn(std::string_view id) { return LoadPadded("CoomperationIcon/coop_", id); }
const Sprite& LoadExpressionIocn(std::string_view id) { return LoadPadded("ExpressionIcon/expression_", id); }
const Sprite& LoadAuctionIcon(std::string_view id) { return LoadPadded("AuctionIcon/auc_", id); }
const Sprite& LoadBuildIcon(std::string_view id) { return LoadPadded("BuildIcon/im_f_", id); }
const Sprite& LoadMessageIcon(std::string_view id) { return LoadPadded("Message/msg_", id); }
const Sprite& LoadProductionIcon(std::string_view id) { return LoadPadded("Production/cangpin_4_", id); }
const Sprite& LoadBarIcon(std::string_view id) { return Load("BarIcon/bar_", id); }
const Sprite& LoadRobotIcon(std::string_view id) { return Load("RobotIcon/robot_", id); }

}  // namespace jiaye
