#pragma once

#include <string>
#include <typeinfo>

namespace jiaye {

// The plain name of a class, without its namespace: "HintPanel".
std::string TypeName(const std::type_info& type);

}  // namespace jiaye
