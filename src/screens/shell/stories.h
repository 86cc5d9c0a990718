#pragma once

#include <array>
#include <string_view>

namespace jiaye {

// One front page.
struct NewPaperData {
  std::string_view title;
  std::string_view picture;
  std::string_view article;
};

using Story = std::array<NewPaperData, 4>;

const Story& StartStory();
const Story& GameEndStory();
// The better the hospital's technologies were, the kinder the world that the father leaves.
const Story& GameOverStory(int averageHospitalLevel);

}  // namespace jiaye
