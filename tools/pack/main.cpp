// jiaye-pack BUNDLE [TEXT.xml...] packs the texts into a bundle, each under its file name without the extension.

#include <cstdlib>
#include <filesystem>
#include <span>

#include "core/atomic_file.h"
#include "core/faults.h"
#include "core/log.h"
#include "data/bundles.h"

namespace jiaye {
namespace {

void Pack(std::span<char*> arguments) {
  if (arguments.empty()) Fail("usage: jiaye-pack BUNDLE [TEXT.xml...]");
  Bundle bundle;
  for (const char* path : arguments.subspan(1)) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) Fail("{} does not exist", path);
    const std::string name = std::filesystem::path(path).stem();
    if (!bundle.texts.emplace(name, *text).second) Fail("two texts are named {}", name);
  }
  ReplaceFile(arguments.front(), bundle.Pack());
}

}  // namespace
}  // namespace jiaye

int main(int argc, char** argv) {
  try {
    jiaye::Pack({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    jiaye::Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
