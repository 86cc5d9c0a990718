/*
 * Hands the text of JIAYE_VERSION to callers as a view.
 */
#include "core/version.h"

namespace jiaye {

std::string_view AppVersion() { return JIAYE_VERSION; }

}  // namespace jiaye
