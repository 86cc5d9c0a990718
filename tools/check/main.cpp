// jiaye-check FOLDER lists whatever is wrong with the content in that folder, and fails if anything is.

#include <cstdio>
#include <cstdlib>

#include "check/content.h"
#include "core/faults.h"

int main(int argc, char** argv) {
  try {
    if (argc != 2) jiaye::Fail("usage: jiaye-check FOLDER");
    const std::vector<std::string> findings = jiaye::CheckContent(jiaye::ReadContent(argv[1]));
    for (const std::string& finding : findings) fmt::print(stderr, "{}/{}\n", argv[1], finding);
    return findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
