#pragma once

#include <gtest/gtest.h>

#include "bot/game.h"
#include "data/paths.h"

namespace jiaye::Bot {

// For games on the shipped content. They keep no saves unless the test sets a folder.
class BotTest : public testing::Test {
 protected:
  static constexpr uint64_t kSeed = 1;

  BotTest() { GlobalData::KeepNoSaves(); }
};

}  // namespace jiaye::Bot
