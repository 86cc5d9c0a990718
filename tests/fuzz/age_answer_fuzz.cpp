// The answer about the age-rating button, "AgeCallBack". An answer that reads reads the same when it is sent again.
#include <nlohmann/json.hpp>

#include "fuzz/fuzz.h"
#include "rules/rewards/payloads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  const std::optional<AgeAnswer> answer = ReadAgeAnswer(Fuzz::Bytes(data, size));
  if (!answer) return 0;
  const nlohmann::json text = {{"b", answer->showsButton ? "true" : "false"}, {"i", answer->badge}};
  const std::optional<AgeAnswer> again = ReadAgeAnswer(text.dump());
  Fuzz::Require(again && again->showsButton == answer->showsButton && again->badge == answer->badge,
                "an answer reads the same when it is sent again");
  return 0;
}
