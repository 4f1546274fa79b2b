#include "engine/io/deployment.h"

#include <map>

#include "engine/core/service.h"
#include "engine/core/text/strings.h"

namespace engine {
namespace {

struct Settings : std::map<std::string, std::string, std::less<>> {};

}  // namespace

std::string Deployment::Get(std::string_view key, std::string_view fallback) {
  const auto found = Service<Settings>().find(key);
  return found == Service<Settings>().end() ? std::string(fallback) : found->second;
}

void Deployment::Set(std::string_view key, std::string_view value) { Service<Settings>()[std::string(key)] = value; }

void Deployment::Load(const Path& file) {
  Settings loaded;
  int number = 0;
  for (const std::string& rawLine : SplitLines(ReadTextFile(file))) {
    ++number;
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    const auto [key, value] = SplitOnce(line, "=");
    if (key.empty() || key == line) throw FormatError("{}:{}: expected key = value", file.string(), number);
    loaded[std::string(Trim(key))] = Trim(value);
  }
  for (const auto& [key, value] : loaded) Set(key, value);
}

}  // namespace engine
