#pragma once

#include <string_view>

#include "engine/resources.h"

// The pictures that the tables name by id. Each is looked for once; one that does not exist gives none.
namespace jiaye {

const Sprite& LoadItemIcon(std::string_view id);
const Sprite& LoadTechIcon(std::string_view id);
const Sprite& LoadComIcon(std::string_view id);
const Sprite& LoadHeadIcon(std::string_view id);
const Sprite& LoadAchieveIcon(std::string_view id);
const Sprite& LoadCooperIocn(std::string_view id);
const Sprite& LoadExpressionIocn(std::string_view id);
const Sprite& LoadAuctionIcon(std::string_view id);
const Sprite& LoadBuildIcon(std::string_view id);
const Sprite& LoadMessageIcon(std::string_view id);
const Sprite& LoadProductionIcon(std::string_view id);
const Sprite& LoadBarIcon(std::string_view id);
const Sprite& LoadRobotIcon(std::string_view id);

}  // namespace jiaye
