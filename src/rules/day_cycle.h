#pragma once

#include <string>

namespace jiaye {

class PlayerInfo;

// The passing of a game day: logic steps make game seconds, and those bring the price steps and the day change.
// It has no clock of its own. Whoever plays the game calls the two steps; after the father's death they do nothing.
class DayCycle {
 public:
  // Logic steps in a game second.
  static constexpr int Frame = 30;

  // How often the clock calls the two steps, in milliseconds.
  static constexpr int kLogicInterval = 33;
  static constexpr int kDayStepInterval = 1000;

  // The speed factor while the play setting Speed4 is on.
  static constexpr float kFasterSpeed = 2;

  explicit DayCycle(PlayerInfo& play);

  void OnLogicAction();
  void OnDayAccout();

  // Ends the day at once.
  void GOToNextDay();

  // Sets the length of a day for a speed factor. The second also carries over the share of today that has passed.
  void SetSpeed(float speed);
  void ChangADaySpeed(float speed);

  // The length of a day and the part of it that has passed, in game seconds.
  int AdayTime() const { return adayTime_; }
  int nowTick() const { return nowTick_; }
  // Logic steps not yet turned into a game second.
  int frameTick() const { return frameTick_; }
  // The price steps run today.
  int stocknum() const { return stocknum_; }

  // Takes up a saved day. Its price steps start again from the first.
  void Resume(int nowTick, int frameTick);

  // Days left of the adverts' discounts on surgery and on medicine. They are not saved, and go on below 0.
  int fubaoDays = 0;
  int fuliDays = 0;

  // When this game was begun, in seconds since 1970.
  std::string starGameTime;

 private:
  void SetDayLength(int seconds);
  float ShareOfDay() const;
  void RunPriceStep();

  PlayerInfo& play_;
  const int realTime_;
  int adayTime_ = 0;
  float timeRate_ = 0;  // The fraction of a day that one logic step stands for.
  int nowTick_ = 0;
  int frameTick_ = 0;
  int stocknum_ = 0;
};

}  // namespace jiaye
