#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "host/desktop_host.h"

namespace jiaye {

// The whole game, wired together: the same for players, for the driver and for the scenario tests.
class Application {
 public:
  enum class Program { Game, Sandbox };

  struct Options {
    Program program = Program::Game;
    std::filesystem::path dataFolder;
    int width = 0;
    int height = 0;
    bool isScripted = false;
  };

  // Throws an error that names the first shipped file that is missing or damaged.
  static void CheckContent();

  explicit Application(const Options& options);
  ~Application();

  Engine engine;
  DesktopHost host;
};

}  // namespace jiaye
