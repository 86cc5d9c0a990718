#pragma once

#include <functional>
#include <string>

#include "engine/scene_object.h"

// The scene and its time, as the game sees them.
namespace jiaye::Stage {

// The length of a fixed step, in seconds.
constexpr float kFixedStep = 0.02f;

// The canvas. What is put directly under it is kept across scenes, and lies in front of them.
SceneObject& Root();

// At the end of the frame, replaces the present scene with a new object of this name, which `build` then fills.
void LoadScene(std::string name, std::function<void(SceneObject& scene)> build = {});

// The seconds that this frame stands for.
float DeltaTime();

// Where the pointer was last seen on the canvas.
Vec2 PointerPosition();

// Compiles one more template ahead of its first use. False when all are ready.
bool PreloadTemplate();

}  // namespace jiaye::Stage
