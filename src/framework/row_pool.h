#pragma once

#include <vector>

#include "framework/screen.h"

namespace jiaye {

// The rows of a list, copied from a RowTemplate and reused. A redraw is HideAll and then one Instantiate per entry.
template <class T = BaseGmManage>
class ItemManage {
 public:
  explicit ItemManage(SceneObject& templateItem) : templateItem_(templateItem) {}

  // The first hidden row, or else a new and initialised one. Either way it is shown.
  T& Instantiate() {
    T* row = GetDisableItem();
    if (!row) row = itemList_.emplace_back(&Attach<T>(templateItem_.Clone()));
    static_cast<BaseGmManage*>(row)->ShowView();
    return *row;
  }

  void HideAll() {
    for (T* row : itemList_) row->HideView();
  }

  // Destroys the rows. A press on one of them is lost, which is right when it no longer means the same.
  void ClearAll() {
    for (T* row : itemList_) row->GetSceneObject().Destroy();
    itemList_.clear();
  }

  // The rows in use, in the order in which they were made.
  std::vector<T*> ActiveRows() const {
    std::vector<T*> rows = itemList_;
    std::erase_if(rows, [](const T* row) { return !row->IsActive(); });
    return rows;
  }

 private:
  T* GetDisableItem() const {
    for (T* row : itemList_) {
      if (!row->IsActive()) return row;
    }
    return nullptr;
  }

  SceneObject& templateItem_;
  std::vector<T*> itemList_;
};

}  // namespace jiaye
