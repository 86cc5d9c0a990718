/*
 * Declares the four-page newspaper stories and the functions that hand them out.
 */
#pragma once

#include <array>
#include <string_view>

#include "rules/ventures/hospital_technologies.h"

namespace jiaye {

// One front page.
struct NewPaperData {
  // The three views own no text; what they point to must outlive the page.
  std::string_view title;
  std::string_view picture;
  std::string_view article;
};

using Story = std::array<NewPaperData, 4>;

const Story& StartStory();
const Story& GameEndStory();
const Story& GameOverStory(Obituary obituary);

}  // namespace jiaye
