#pragma once

#include <string>

#include "core/date.h"
#include "engine/tween.h"
#include "screens/shell/game_center.h"

namespace jiaye {

// A sum of money that counts toward its new value in about a hundred frames.
class MoneyCounter : public Component {
 public:
  using Component::Component;

  void CountTo(double amount);
  void Update() override;

 private:
  double target_ = 0;
  double shown_ = 0;  // In single precision a step of 1 would be lost on a large fortune, and the count never end.
  float step_ = 0;
  bool isCounting_ = false;
};

// The headline: the newest message, over the day's progress.
class RollLabel : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  // An advert's message shows whole and in red; any other is cut to its first characters.
  void SetRollLabel(const std::string& text, const StateData::MessageData& message);
};

// The frame around every page: the date board, the three counters, the headline over the day's progress, and the
// bar of tabs.
class HomeFrame : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Init() override;

  // Shows the screen with a game's date, difficulty and money, and follows that money from then on.
  void ShowGame(PlayerInfo& play);

  // The counters count toward these.
  void SetFixedMoney(double money) { Child("Head/Box/lab1/AllMoney").As<MoneyCounter>().CountTo(money); }
  void SetFlowMoney(double money) { Child("Head/Box/lab2/NowMoney").As<MoneyCounter>().CountTo(money); }

  // Marks the tab of a page.
  void InitButtons(Page page);
  // Shows or hides the bar of tabs.
  void SetButton(bool isShown) { ShowChild("Buttons", isShown); }

  void SetYearMonthDay(Date date);
  // The same, with the numbers that differ rolling over.
  void SetDayChange(Date date);
  void SetCharmValue(int value) { SetText("Head/Box/lab3/NowMoney", std::to_string(value)); }
  void SetImageFillAmount(float progress) { progress_.SetFillAmount(progress); }
  void SetHeadMessage(const std::string& line, const StateData::MessageData& message) {
    rolllabel_.SetRollLabel(line, message);
  }

 private:
  void SetDifficult();
  // Lets the counters follow the money of the game.
  void AddDeglet(PlayerInfo& play);
  void ChangeDay(const std::string& name, int value);
  void ChangeYear(Date date);

  SceneObject& board_ = Child("Head/Broad/Time");
  Image progress_ = Child("RollLabel/progress");
  RollLabel& rolllabel_ = Attach<RollLabel>(Child("RollLabel"));
  Date lastDate_;
  Tween yearFade_;
};

}  // namespace jiaye
