// jiaye-drive: one command per line on standard input, one JSON reply per line on standard output.

#include <iostream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/faults.h"
#include "core/log.h"
#include "core/text.h"
#include "drive/driver.h"

namespace jiaye {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kUsage = "usage: jiaye-drive --data-dir DIR [--seed N] [--size WxH] [--sandbox]";

// Reads exactly these values from the text.
template <class... Values>
void Scan(const std::string& text, Values&... values) {
  std::istringstream stream(text);
  // Values are read in order, and after trailing white space the text must end. For a single int,
  // both "5 6" and "5x" fail.
  if (!(stream >> ... >> values) || !(stream >> std::ws).eof()) Fail("cannot read \"{}\"", text);
}

size_t CountWords(const std::string& text) {
  std::istringstream stream(text);
  return std::distance(std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>());
}

// The first word, and the rest.
std::pair<std::string, std::string> SplitWord(std::string_view line) {
  // Without a space, find gives npos and both cuts are clipped to the end: "release" yields
  // "release" and "". Only one space is dropped, so further ones stay in the rest, where they
  // matter for typed text.
  const size_t space = std::min(line.find(' '), line.size());
  return {std::string(line.substr(0, space)), std::string(line.substr(std::min(space + 1, line.size())))};
}

Driver::Options ReadOptions(const std::vector<std::string>& arguments) {
  Driver::Options options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string& name = *argument;
    if (name == "--sandbox") {
      options.isSandbox = true;
      continue;
    }
    // Every option but --sandbox takes a value. The name still refers to the option after the
    // iterator has moved on to its value.
    if (++argument == arguments.end()) Fail("{}", kUsage);
    if (name == "--data-dir") {
      options.dataFolder = std::filesystem::absolute(*argument);
    } else if (name == "--seed") {
      Scan(*argument, options.seed);
    } else if (name == "--size") {
      // "540x960" becomes "540 960", which reads as two numbers.
      Scan(ReplaceAll(*argument, "x", " "), options.width, options.height);
    } else {
      Fail("{}", kUsage);
    }
  }
  // The folder has no default, so leaving it out shows up here as an empty path. A size of 0 or
  // below can be read as a number and is stopped here too.
  if (options.dataFolder.empty() || options.width < 1 || options.height < 1) Fail("{}", kUsage);
  return options;
}

Json Describe(const std::vector<Driver::Node>& nodes) {
  Json list = Json::array();
  for (const auto& [path, rect, text, isClickable] : nodes) {
    Json& node = list.emplace_back(Json{{"path", path}});
    // The first push_back turns the new null entry into an array, which ends up as x, y, width,
    // height.
    for (const float pixels : {rect.x, rect.y, rect.width, rect.height}) node["rect"].push_back(std::lround(pixels));
    // Both keys are left out when they do not apply, so an empty text in the reply means that the
    // object has one.
    if (text) node["text"] = *text;
    if (isClickable) node["clickable"] = true;
  }
  return list;
}

Json Describe(const std::vector<Driver::HostCall>& calls) {
  Json list = Json::array();
  for (const auto& [method, arguments] : calls) list.push_back({{"method", method}, {"args", arguments}});
  return list;
}

// Returns only on success, with any result added to the "ok" reply. Failures leave as exceptions,
// from which Serve builds the other kind of reply.
Json Execute(Driver& driver, const std::string& command, const std::string& argument) {
  Json reply = {{"ok", true}};
  if (command == "wait") {
    int milliseconds = 0;
    Scan(argument, milliseconds);
    driver.Wait(milliseconds);
  } else if (command == "tree") {
    reply["nodes"] = Describe(driver.Tree(argument));
  } else if (command == "text") {
    reply["text"] = driver.Text(argument);
  } else if (command == "click") {
    driver.Click(argument);
  } else if (command == "choose") {
    driver.Choose(argument);
  } else if (command == "press") {
    driver.Press(argument);
  } else if (command == "release") {
    driver.Release();
  } else if (command == "tap") {
    Vec2 point;
    int count = 1;
    // The count is optional: "10 20 2" has three words and taps twice, while "10 20" keeps the
    // count of 1.
    CountWords(argument) > 2 ? Scan(argument, point.x, point.y, count) : Scan(argument, point.x, point.y);
    if (count < 1) Fail("cannot tap {} times", count);
    driver.Tap(point, count);
  } else if (command == "drag") {
    Vec2 from, to;
    Scan(argument, from.x, from.y, to.x, to.y);
    driver.Drag(from, to);
  } else if (command == "type") {
    driver.Type(argument);
  } else if (command == "compose") {
    driver.Compose(argument);
  } else if (command == "key") {
    driver.Key(argument);
  } else if (command == "back") {
    driver.Back();
  } else if (command == "focus" && (argument == "on" || argument == "off")) {
    // Any argument other than "on" or "off" misses this branch and ends as an unknown command.
    driver.Focus(argument == "on");
  } else if (command == "host") {
    const auto [method, text] = SplitWord(argument);
    driver.Host(method, text);
  } else if (command == "calls") {
    reply["calls"] = Describe(driver.TakeCalls());
  } else if (command == "shot") {
    driver.Shot(argument);
  } else {
    Fail("unknown command \"{}\"", command);
  }
  return reply;
}

void Serve(Driver& driver) {
  for (std::string line; std::getline(std::cin, line);) {
    // Input with Windows line ends keeps its '\r' after getline, and it would become part of the
    // argument.
    if (line.ends_with('\r')) line.pop_back();
    // A blank line gets no reply at all.
    if (Trim(line).empty()) continue;
    Json reply;
    // A failure costs only its own command; the next line goes on with the game in whatever state
    // it has reached.
    try {
      const auto [command, argument] = SplitWord(line);
      reply = Execute(driver, command, argument);
    } catch (const std::exception& error) {
      reply = {{"ok", false}, {"error", error.what()}};
    }
    // This is outside the try, so text that is not valid UTF-8 is replaced rather than allowed to
    // throw and end the session. The flush by endl matters to a caller that waits for each reply
    // on a pipe.
    std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace
}  // namespace jiaye

int main(int argc, char** argv) {
  try {
    // Only a failure to read the options or to start the game normally ends in the handler below;
    // Serve answers failed commands itself.
    jiaye::Driver driver(jiaye::ReadOptions({argv + 1, argv + argc}));
    jiaye::Serve(driver);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    jiaye::Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
