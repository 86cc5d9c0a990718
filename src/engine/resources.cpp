/*
 * Finds pictures by name below one folder shared by the whole program, which has to be set before
 * the first lookup.
 */
#include "engine/resources.h"

namespace jiaye::Resources {
namespace {

std::filesystem::path assetFolder;

}  // namespace

void SetFolder(std::filesystem::path folder) { assetFolder = std::move(folder); }
const std::filesystem::path& Folder() { return assetFolder; }

std::filesystem::path PictureFile(std::string_view name) {
  // The PNG wins when both exist.
  for (const char* extension : {".png", ".svg"}) {
    std::filesystem::path file = assetFolder / "pictures" / (std::string(name) + extension);
    // With the error code, a failed check counts as not found instead of throwing.
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) return file;
  }
  return {};
}

Sprite LoadSprite(std::string_view name) { return PictureFile(name).empty() ? Sprite() : Sprite{std::string(name)}; }

}  // namespace jiaye::Resources
