#pragma once

#include "rules/shell.h"

namespace jiaye::Fuzz {

// A game without screens, whose dialogs are left unanswered.
class SilentShell : public Shell {
 public:
  void ShowHint(ShowContect /*dialog*/) override {}
};

}  // namespace jiaye::Fuzz
