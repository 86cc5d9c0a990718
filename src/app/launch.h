#pragma once

#include "app/application.h"

namespace jiaye {

// Runs a program in a window until the player quits, and gives the exit status. Whatever keeps it from starting is
// told in one line, before anything has been written.
int Launch(Application::Program program, int argc, char** argv);

}  // namespace jiaye
