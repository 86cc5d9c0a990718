#pragma once

#include "framework/screen.h"

namespace jiaye {

class VenturePage;

// The bottom bar of a page, as one of that page's inner screens uses it. While it is open it takes the place of the
// home screen's tabs, and the page's own parts are hidden.
class VentureBar {
 public:
  // What stands beside the way back.
  enum class Tools { Transfers, TransfersAndCards, Race, Collection };

  explicit VentureBar(const BaseGmManage& innerScreen);

  void Open(Tools tools, Action onBack) const;
  void Close() const;

  SceneObject& Child(std::string_view path) const { return bar_.Find(path); }

 private:
  const Owner& screen_;
  VenturePage& page_;
  SceneObject& bar_;
};

}  // namespace jiaye
