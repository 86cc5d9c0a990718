#pragma once

namespace jiaye {

// The paid products. Each number is the id of the product's row in "Giftbag", whose other rows are gift packages.
enum class PayType {
  niushicard = 103,
  xiongshicard,
  treasurecard,
  angelmoney,
  hpbox,
  timeback,
  indinvitation,
  moneygiftbag = 111,
  hpgiftbag,
};

}  // namespace jiaye
