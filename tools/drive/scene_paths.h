#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.h"

// How the driver names what is on the screen. A path is names joined by "/". The first is searched for among all
// shown objects, the outermost first; `name[2]` is the third shown object of that name.
namespace jiaye {

struct NamedObject {
  std::string path;
  SceneObject* object;
};

// Null when the object is absent or hidden.
SceneObject* FindShown(std::string_view path);

// The shown objects from back to front: all of them, or the one at `path` and those below it. Throws if it is hidden.
std::vector<NamedObject> ListShown(std::string_view path);

}  // namespace jiaye
