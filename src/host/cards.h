#pragma once

#include <string_view>
#include <vector>

#include "core/owner.h"

namespace jiaye {

class SceneObject;

// What the host lays over the game. While any card is open the game has lost the focus, as it has on a phone.
class HostCards : private Owner {
 public:
  // Opens the card of a template in ui/host. Whichever way it closes, exactly one of the two actions runs.
  SceneObject& Open(std::string_view name, Action onConfirm = {}, Action onCancel = {});

  // A card that confirms itself once it has been looked at for so long.
  void OpenCountdown(std::string_view name, float seconds, Action onConfirm, Action onCancel);

  void Notice(std::string_view title, std::string_view text);

  // Good news, which needs no answer and leaves the game running.
  void Toast(std::string_view text);

  // Cancels the card in front. False when there is none.
  bool CancelTop();

 private:
  struct Card {
    SceneObject* object;
    Action onConfirm;
    Action onCancel;
  };

  SceneObject& Instantiate(std::string_view name);
  void Close(SceneObject& object, Action Card::*outcome);

  Weak<SceneObject> layer_;
  Weak<SceneObject> toast_;
  std::vector<Card> cards_;
};

}  // namespace jiaye
