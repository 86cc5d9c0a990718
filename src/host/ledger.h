#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jiaye {

// What a platform's server would remember: the orders that are paid but not yet delivered, and the gift codes that
// are used up. Every change is on disk before its call returns. A file that cannot be read or written throws.
class Ledger {
 public:
  struct Order {
    std::string id;
    std::string productId;
  };

  explicit Ledger(std::string path) : path_(std::move(path)) {}

  Order AddOrder(std::string_view productId);
  void CloseOrder(std::string_view id);
  std::vector<Order> OpenOrders() const;

  bool IsCodeUsed(std::string_view code) const;
  // False when the code has been used before.
  bool UseCode(std::string_view code);

 private:
  struct Book;

  Book Read() const;
  void Write(const Book& book);

  std::string path_;
};

}  // namespace jiaye
