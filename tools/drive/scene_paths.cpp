/*
 * Turns paths into shown scene objects, and shown objects into paths. Both ways filter by the same
 * name rule over candidates in the same order, so an index written by StepTo is the one that Pick
 * reads back. Hidden objects are dropped at each level, which also cuts off all that lies below
 * them.
 */
#include "drive/scene_paths.h"

#include <algorithm>
#include <charconv>

#include "core/text.h"
#include "engine/qt/visual.h"
#include "engine/stage.h"

namespace jiaye {
namespace {

using Objects = std::vector<SceneObject*>;

// A template may hide an object by a binding, so it is the item that is asked.
Objects ShownChildren(const SceneObject& parent) {
  Objects children = parent.Children();
  std::erase_if(children, [](const SceneObject* child) { return !child->GetVisual().item->isVisible(); });
  // The sort is stable, so siblings of equal z stay in child order, and the result runs from back
  // to front.
  std::ranges::stable_sort(children, {}, [](const SceneObject* child) { return child->GetVisual().item->z(); });
  return children;
}

Objects AllShown() {
  Objects all = ShownChildren(Stage::Root());
  // The list grows while it is walked, hence the index instead of an iterator. Outer objects so
  // come before inner ones.
  for (size_t i = 0; i < all.size(); ++i) std::ranges::copy(ShownChildren(*all[i]), std::back_inserter(all));
  return all;
}

// A screen or popup answers to the name of its class, which is its template's, whatever its holder calls it.
bool AnswersTo(const SceneObject& object, std::string_view name) {
  const std::string_view path = object.GetVisual().templatePath;
  // The path "a/b/Shop" answers to "Shop". Without a slash, npos + 1 is 0 and the whole path is
  // compared.
  return object.Name() == name || (!path.empty() && path.substr(path.rfind('/') + 1) == name);
}

Objects Named(Objects objects, std::string_view name) {
  std::erase_if(objects, [&](const SceneObject* object) { return !AnswersTo(*object, name); });
  return objects;
}

SceneObject* Pick(const Objects& candidates, std::string_view step) {
  size_t index = 0;
  if (const size_t open = step.rfind('['); open != step.npos && step.ends_with(']')) {
    // The number must reach right up to the bracket, so "Item[2x]" finds nothing.
    if (std::from_chars(&step[open + 1], &step.back(), index).ptr != &step.back()) return nullptr;
    step = step.substr(0, open);
  }
  const Objects matches = Named(candidates, step);
  return index < matches.size() ? matches[index] : nullptr;
}

std::string StepTo(const SceneObject* object, const Objects& candidates) {
  const Objects matches = Named(candidates, object->Name());
  // A sole match needs no index, since Pick takes index 0 by default.
  if (matches.size() == 1) return object->Name();
  return fmt::format("{}[{}]", object->Name(), std::ranges::find(matches, object) - matches.begin());
}

void List(SceneObject& object, const std::string& path, std::vector<NamedObject>& list) {
  list.push_back({path, &object});
  const Objects children = ShownChildren(object);
  for (SceneObject* child : children) List(*child, path + '/' + StepTo(child, children), list);
}

}  // namespace

SceneObject* FindShown(std::string_view path) {
  SceneObject* object = nullptr;
  for (const std::string& step : Split(path, '/')) {
    // Only the first step searches the whole scene; later ones look at direct children.
    object = Pick(object ? ShownChildren(*object) : AllShown(), step);
    if (!object) break;
  }
  return object;
}

std::vector<NamedObject> ListShown(std::string_view path) {
  std::vector<NamedObject> list;
  if (!path.empty()) {
    SceneObject* top = FindShown(path);
    if (!top) Fail("{} is absent or hidden", path);
    List(*top, std::string(path), list);
    return list;
  }
  // The scene, the controller and the host only hold screens, so the paths start below them.
  const Objects all = AllShown();
  for (const SceneObject* holder : ShownChildren(Stage::Root())) {
    // Indexes are counted among all shown objects, because that is where FindShown looks for a
    // first step.
    for (SceneObject* screen : ShownChildren(*holder)) List(*screen, StepTo(screen, all), list);
  }
  return list;
}

}  // namespace jiaye
