#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace jiaye {

// A picture, by its path below the pictures folder without the extension: "ItemIcon/item_101". Empty for none.
struct Sprite {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
};

// The files that ship with the game.
namespace Resources {

void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();

// The PNG or SVG file of a picture, or an empty path.
std::filesystem::path PictureFile(std::string_view name);

// None when there is no such picture.
Sprite LoadSprite(std::string_view name);

}  // namespace Resources
}  // namespace jiaye
