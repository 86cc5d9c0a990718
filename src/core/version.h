#pragma once

#include <string_view>

namespace jiaye {

// The application's version, such as "1.0.0".
std::string_view AppVersion();

}  // namespace jiaye
