/*
 * Holds one 8-bit RGBA colour, opaque black unless set otherwise.
 */
#pragma once

#include <cstdint>

namespace jiaye {

struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  bool operator==(const Color&) const = default;
};

}  // namespace jiaye
