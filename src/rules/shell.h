#pragma once

#include <functional>
#include <string>

#include "core/date.h"
#include "core/dialogs.h"
#include "data/records.h"
#include "rules/clock_holds.h"

namespace jiaye {

// Everything that the rules ask of the world around them. The controller implements it for players; the tests and
// the bot have their own. Only dialogs have to be answered: whoever has no screens may ignore the rest.
class Shell : public Dialogs {
 public:
  // The game clock stands still while any reason holds it. Whoever takes a reason lets go of it again.
  virtual void StopGame(ClockHold /*why*/) {}
  virtual void PlayGame(ClockHold /*why*/) {}

  // Something has changed that the open screens may show.
  virtual void RefeshView() {}
  virtual void OnDayProgress(float /*fraction*/) {}
  virtual void OnPriceStep() {}
  virtual void OnDayChanged(Date /*today*/) {}
  virtual void OnTimeBack(Date /*today*/) {}
  virtual void OnCollected() {}       // An item has entered the collection.
  virtual void OnCollectionUsed() {}  // A card has been spent: the storeroom lists are stale.
  virtual void OnHealthChanged() {}   // A pill has been given to the father.
  virtual void OnAchievementDone() {}
  virtual void OnRewardDelivered() {}  // An advert's reward or a purchase has arrived.
  virtual void SetHeadMessage(const std::string& /*line*/, const StateData::MessageData& /*message*/) {}

  // Choices that need a screen. The callback runs only if the player confirms.
  virtual void ChooseCompany(std::function<void(const std::string& typeId)> /*onChosen*/) {}
  virtual void ChooseStock(const std::string& /*cardId*/,
                           std::function<void(const std::string& stockId)> /*onChosen*/) {}
  virtual void ShowSetBackTime(Action /*beforeGoingBack*/) {}

  // Adverts.
  virtual void ShowBarPanel() {}
  virtual void ShowLoad() {}
  virtual void BackGetMonoy() {}  // The advert that interrupted an auction is over.

  // The endings.
  virtual void ShowFirstpackageshare(bool /*askForName*/) {}
  virtual void ShowEnd() {}
  virtual void ShowOver() {}
};

}  // namespace jiaye
