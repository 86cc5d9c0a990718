#include "host/ledger.h"

#include <cstdint>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/atomic_file.h"
#include "core/date.h"
#include "core/log.h"

namespace jiaye {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger::Order, id, productId)

struct Ledger::Book {
  uint64_t ordersMade = 0;
  std::vector<Order> openOrders;
  std::set<std::string> usedCodes;
  bool replacesDamagedFile = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Book, ordersMade, openOrders, usedCodes)
};

// A damaged file must not shut the shop for good. The ledger begins anew, and the old file is kept beside it.
Ledger::Book Ledger::Read() const {
  const std::optional<std::string> text = ReadWholeFile(path_);
  if (!text) return {};
  try {
    const nlohmann::json book = nlohmann::json::parse(*text);
    // The library would turn a count that is no whole number into any number at all.
    const auto ordersMade = book.find("ordersMade");
    if (ordersMade != book.end() && ordersMade->is_number_unsigned()) return book.get<Book>();
  } catch (const nlohmann::json::exception&) {
  }
  Log::Error(path_ + " is damaged");
  return {.replacesDamagedFile = true};
}

void Ledger::Write(const Book& book) {
  ReplaceFile(path_, nlohmann::json(book).dump(2) + '\n', book.replacesDamagedFile ? path_ + ".damaged" : "");
}

Ledger::Order Ledger::AddOrder(std::string_view productId) {
  Book book = Read();
  // The game delivers each id only once, so a ledger that has begun anew must not repeat one.
  book.openOrders.push_back({fmt::format("{}-{}", UnixSeconds(), ++book.ordersMade), std::string(productId)});
  Write(book);
  return book.openOrders.back();
}

void Ledger::CloseOrder(std::string_view id) {
  Book book = Read();
  if (std::erase_if(book.openOrders, [&](const Order& order) { return order.id == id; }) > 0) Write(book);
}

std::vector<Ledger::Order> Ledger::OpenOrders() const { return Read().openOrders; }

bool Ledger::IsCodeUsed(std::string_view code) const { return Read().usedCodes.contains(std::string(code)); }

bool Ledger::UseCode(std::string_view code) {
  Book book = Read();
  if (!book.usedCodes.emplace(code).second) return false;
  Write(book);
  return true;
}

}  // namespace jiaye
