#pragma once

#include <vector>

#include "engine/scene_object.h"

namespace jiaye {

// The changes to the scene objects that wait for the end of the frame.
class SceneTree {
 public:
  static void SwitchLater(SceneObject& object);
  static void ReorderLater(SceneObject& parent);
  static void DestroyLater(SceneObject& object);

  // Brings the picture in line with the objects' switches and order.
  static void Commit();
  static void DeleteDoomed();

  // Runs a per-frame or fixed-step hook on every component that is shown.
  static void RunHook(SceneObject& root, void (Component::*hook)());

  // Runs the game's answer to an input event, and shows its effect without waiting for the next frame.
  static void HandleInput(const Action& handler);

 private:
  static void Restack(SceneObject& parent);
  static void CollectShown(SceneObject& object, std::vector<Component*>& components);
};

}  // namespace jiaye
