#pragma once

#include <vector>

#include "data/bundles.h"
#include "engine/scene_object.h"

namespace jiaye {

// Loads tables from their bundles, one per frame, so that no frame takes long.
class AssetsLoadScript : public Component {
 public:
  using Component::Component;

  void StartLoadConfig();
  void StartLoadDiffeicultyData(DifficultyMode difficulty);

  // Loads at once whatever is still waiting. Throws when a table cannot be loaded.
  void Finish();

  void Update() override { LoadAsset(); }

 private:
  // Loads the next table, if any is waiting.
  void LoadAsset();

  std::vector<TableEntry> dataConfig_;
  size_t next_ = 0;
  bool hasFailed_ = false;
};

}  // namespace jiaye
