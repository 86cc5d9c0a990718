#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/screen.h"

namespace jiaye {

class Industry;
class ProductLine;

// What the rows of both kinds of line share: an open panel with the buttons to manage and to close the line, and a
// closing panel that takes its place while the line winds down.
class LineRow : public BaseGmManage {
 public:
  void Init() override;
  virtual void InitView(Industry& line) { industry_ = &line; }
  void RefreshView() override;

  // Null once the line has been removed, or replaced by a time-back.
  Industry* line() const { return industry_.Get(); }

  std::function<void(Industry&)> onManage;

 protected:
  LineRow(SceneObject& object, std::string_view openPanel);

  virtual void RefreshOpen(Industry& line) = 0;
  // What stands beside the icon on the closing panel.
  virtual std::string ClosingTitle(const Industry& line) const = 0;

  void SetOpenText(std::string_view path, std::string_view text) const { Label(open_.Find(path)).SetText(text); }

  SceneObject& open_;

 private:
  void OnLineClick(SceneObject& button, std::function<void(Industry&)> action);
  void RefreshIcon(const Industry& line);
  void RefreshClosing(const Industry& line);

  Weak<Industry> industry_;
  std::string shownProduct_;
  BaseGmManage* closing_ = nullptr;  // Made when it is first needed, which for most rows is never.
};

// The row of a production line. Its bar is for show: it runs while the line works, and says why when it does not.
class IndustryStaffsItem : public LineRow {
 public:
  explicit IndustryStaffsItem(SceneObject& object);

  void InitView(Industry& line) override;

 private:
  void RefreshOpen(Industry& line) override;
  std::string ClosingTitle(const Industry& line) const override;

  // The bar fills while the line works, and says why when it stands still.
  void StartRefreshProgress(Industry& line);
  void StartRound();
  void ExplainStop(const ProductLine& line);

  std::vector<std::string> labelinfo_;  // The word for standing still, and then those for working.
  float fill_ = 0;
  int speed_ = 0;  // In percent of the bar per second; 0 while the line stands still.
  bool isNoMoney_ = false;
};

// The row of a sales line.
class IndustrySellItem : public LineRow {
 public:
  explicit IndustrySellItem(SceneObject& object) : LineRow(object, "sellPanel") {}

 private:
  void RefreshOpen(Industry& line) override;
  std::string ClosingTitle(const Industry& line) const override;
};

}  // namespace jiaye
