// The bundles in which the tables ship.
#include "data/bundles.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  Bundle bundle;
  if (!Fuzz::Accepts([&] { bundle = Bundle::Unpack(std::string(Fuzz::Bytes(data, size))); })) return 0;
  // Compares the texts, not the packed bytes: a bundle may pack differently from the input as long
  // as it unpacks alike.
  Fuzz::Require(Bundle::Unpack(bundle.Pack()).texts == bundle.texts, "a bundle that reads packs and reads the same");
  return 0;
}
