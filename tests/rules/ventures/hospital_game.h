#pragma once

#include <functional>

#include "rules/test_game.h"
#include "rules/ventures/hospital.h"

namespace jiaye {

// A game whose days can pass in the hospital alone, so that every message and dialog is the hospital's.
// The grace ends on 11 January, and no worsening comes unless a test asks for one.
class HospitalGame : public TestGame {
 protected:
  HospitalManage& Hospital() { return *play->hospital; }

  void PassDays(int days) {
    for (int day = 0; day < days; ++day) {
      play->time = AddDays(play->time, 1);
      Hospital().Accounts();
    }
  }

  void PassUntil(int month, int day) { PassDays(DaysBetween(play->time, MakeDate(1970, month, day).value())); }

  // Goes on with a changed record, and nobody listening to the new hospital.
  void Change(const std::function<void(StateData::HospitalData&)>& change) {
    StateData::HospitalData data = Hospital().Save();
    change(data);
    play->hospital = std::make_unique<HospitalManage>(*play, data);
    shell.dialogs.clear();
  }
};

}  // namespace jiaye
