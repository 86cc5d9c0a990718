#include <gtest/gtest.h>

#include "core/faults.h"
#include "core/tick.h"

namespace {

// The game survives an exception in a handler, but a test must not. A test that provokes one calls TakeFaults itself.
class FaultsFailTests : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : jiaye::TakeFaults()) ADD_FAILURE() << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FaultsFailTests);
  jiaye::Tick::SetTimers(jiaye::Tick::Timers::ByHand);
  return RUN_ALL_TESTS();
}
