#pragma once

#include "engine/scene_object.h"

// Brings what the game has written into labels to the picture. Setting type is the dearest part of a frame, so a
// figure that runs on in a row that is scrolled out of view can wait until the row comes back.
namespace jiaye::LabelTexts {

void Show(SceneObject& label);

// Only for a text that leaves the layout as it is.
void ShowWhenInView(SceneObject& label);
void ShowThoseInView();

}  // namespace jiaye::LabelTexts
