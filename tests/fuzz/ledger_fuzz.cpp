// The desktop host's "Host/Ledger.json". A damaged ledger begins anew, and whatever the file held, an order that is
// added or closed and a code that is used are on record at once.
#include <filesystem>

#include "fuzz/fuzz.h"
#include "host/ledger.h"
#include "support/temp_folder.h"

namespace jiaye {

bool operator==(const Ledger::Order& a, const Ledger::Order& b) { return a.id == b.id && a.productId == b.productId; }

}  // namespace jiaye

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  static const TempFolder folder;
  const std::string path = (folder.Path() / "Ledger.json").string();
  std::filesystem::remove(path + ".damaged");
  Fuzz::PutFile(path, Fuzz::Bytes(data, size));

  Ledger ledger(path);
  std::vector<Ledger::Order> orders = ledger.OpenOrders();
  orders.push_back(ledger.AddOrder("108"));
  Fuzz::Require(ledger.OpenOrders() == orders, "an order is added to those on record");

  ledger.UseCode("GIFT");
  Fuzz::Require(ledger.IsCodeUsed("GIFT") && !ledger.UseCode("GIFT"), "a code that is used stays used");

  ledger.CloseOrder(orders.back().id);
  orders.pop_back();
  Fuzz::Require(ledger.OpenOrders() == orders, "a closed order is off the record");
  return 0;
}
