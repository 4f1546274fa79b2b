/*
 * Converts between numbers, texts, times and bytes, and keeps two folder paths in one shared
 * WritableFolders service. Amounts are formatted from an unsigned magnitude with the sign put in
 * front, and the integer splitter passes its pieces through str2int. Each folder path is worked
 * out on first use and then kept.
 */
#include "net/util/tools.h"

#include "engine/core/clock.h"
#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/math.h"
#include "engine/core/text/date_time.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/host/host.h"
#include "engine/io/folders.h"

namespace net {
namespace {

// An empty path means that it has not been worked out or set yet.
struct WritableFolders {
  std::string m_strSDResFolder;
  std::string m_strSDResPath;
  std::string m_strCacheResPath;
};

std::string Grouped(uint64_t amount, char separator) {
  if (amount < 1000) return std::to_string(amount);
  // The recursion writes the higher groups first; the padding keeps inner zeros, so 1000005 gives
  // "1,000,005".
  return fmt::format("{}{}{:03}", Grouped(amount / 1000, separator), separator, amount % 1000);
}

/// Decimals are cut, never rounded.
std::string Abbreviated(uint64_t amount, bool withDecimals) {
  // The largest uint64_t, about 1.8e19, is divided six times, so the index stays within the seven
  // suffixes.
  static constexpr std::array kSuffixes{"", "K", "M", "B", "T", "MB", "BB"};
  size_t divisions = 0;
  uint64_t thousandths = 0;
  for (; amount >= 1000; ++divisions) {
    // Only the remainder of the last division survives: 1234567 leaves 567, then 234, with an
    // amount of 1.
    thousandths = amount % 1000;
    amount /= 1000;
  }
  std::string text = std::to_string(amount);
  if (withDecimals && thousandths != 0) {
    const uint64_t hundredths = thousandths / 10;
    // A trailing zero is dropped: 234 gives ".23", 200 gives ".2" and 50 gives ".05".
    text += hundredths % 10 == 0 ? fmt::format(".{}", hundredths / 10) : fmt::format(".{:02}", hundredths);
  }
  return text + kSuffixes[divisions];
}

std::string Magnitude(uint64_t amount, int type) {
  switch (type) {
    case 0:
    case 2:
      return Abbreviated(amount, type == 0);
    case 1:
    case 4:
      return Grouped(amount, type == 1 ? ',' : '.');
    default:
      return std::to_string(amount);
  }
}

std::optional<int32_t> ConvertToInt(std::string_view text) {
  // Parsed as unsigned so that all 32 bits are accepted: "0xFFFFFFFF" becomes -1.
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseInt<uint32_t>(text.substr(2), 16);
  // An empty text or one with "|" counts as 0 here, so str2int logs no error for it.
  if (!Contains(text, ".")) return text.empty() || Contains(text, "|") ? 0 : ParseInt(text);
  const auto fraction = ParseFloat<double>(text);
  return fraction ? std::optional(ToInt(*fraction)) : std::nullopt;
}

}  // namespace

std::string Tools::GetStrIP(uint32_t address) {
  return fmt::format("{}.{}.{}.{}", address & 0xFF, address >> 8 & 0xFF, address >> 16 & 0xFF, address >> 24);
}

std::string Tools::IntTo0xStr(int32_t value) { return fmt::format("0x{:X}", static_cast<uint32_t>(value)); }

std::vector<std::string> Tools::splitStr(std::string_view source, std::string_view separator, bool zeroToNull) {
  if (zeroToNull && source == "0") return {};
  return Split(source, separator, EmptyPieces::Drop);
}

std::vector<int32_t> Tools::splitStrToIntArr(std::string_view source, std::string_view separator, bool zeroToNull) {
  std::vector<int32_t> numbers;
  // A piece that does not convert still adds a 0, so the later numbers keep their places.
  for (const std::string& piece : splitStr(source, separator, zeroToNull)) numbers.push_back(str2int(piece));
  return numbers;
}

int32_t Tools::str2int(std::string_view text) {
  const auto value = ConvertToInt(text);
  if (!value) Log::Error("转换{}为int失败: not a 32-bit number", text);
  return value.value_or(0);
}

std::string Tools::GetMonyString(int64_t amount, int type, bool showPlus) {
  const auto bits = static_cast<uint64_t>(amount);
  // Subtracting in unsigned arithmetic gives the right magnitude even for INT64_MIN, whose signed
  // negation would overflow.
  if (amount < 0) return "-" + Magnitude(0 - bits, type);
  return (showPlus ? "+" : "") + Magnitude(bits, type);
}

int32_t Tools::GetTimeStamp() {
  return RoundToInt(DateTime::LocalNow().SecondsSince(DateTime::FromParts({1970, 1, 1, 8})));
}

std::string Tools::StrToMD5(std::string_view text) {
  Bytes ascii;
  // This goes by UTF-16 units, so a character made of a surrogate pair adds two "?".
  for (const char16_t unit : ToUnits(text)) ascii.push_back(unit < 0x80 ? unit : '?');
  return ToHex(Md5(ascii));
}

std::string Tools::getCurrentDateTimeStr() { return DateTime::LocalNow().ToText("yyyy-MM-dd HH:mm:ss"); }

std::string Tools::OrbelTimeToFormat(int64_t milliseconds, std::string_view format) {
  constexpr int64_t kTicksPerMillisecond = Clock::kTicksPerSecond / 1000;
  // The upper bound keeps the multiplication below from overflowing; -1 stands in for all negative
  // inputs.
  const int64_t bounded = Clamp<int64_t>(milliseconds, -1, INT64_MAX / kTicksPerMillisecond);  // Still out of range.
  return DateTime(bounded * kTicksPerMillisecond).ToText(format);
}

void Tools::SetSDResFolder(std::string name) { Service<WritableFolders>().m_strSDResFolder = std::move(name); }

std::string Tools::GetSDResPath() {
  auto& folders = Service<WritableFolders>();
  if (folders.m_strSDResPath.empty()) {
    const std::string& name = folders.m_strSDResFolder;
    // Beside the folder that the system gives the app, which on a phone is the persistent one.
    const std::string& platform = Host::Device().platform;
    const bool phone = platform == "Android" || platform == "iOS";
    Path own = phone ? Folders::Data() : Folders::Packaged();
    // A path that ends in "/" has no filename. Without this step, parent_path would strip only the
    // slash: "/a/b/" must become "/a/b" before its parent "/a" is taken.
    if (!own.has_filename()) own = own.parent_path();
    const Path base = own.parent_path();
    const Path folder = (name.empty() ? base : JoinInside(base, name)) / "";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      Log::Error("Exception={}", error.message());
      // The second attempt has no error code and throws if it fails too. The path is then not
      // stored, and the next call starts afresh.
      std::filesystem::create_directories(folder);
    }
    folders.m_strSDResPath = folder;
    Log::Info("m_strSDResPath={}", folders.m_strSDResPath);
  }
  return folders.m_strSDResPath;
}

void Tools::SetCacheResPath(std::string path) { Service<WritableFolders>().m_strCacheResPath = std::move(path); }

std::string Tools::GetCacheResPath() {
  std::string& path = Service<WritableFolders>().m_strCacheResPath;
  if (path.empty()) path = Folders::Data() / "";
  return path;
}

std::string HexUtil::Bytes2HexString(ByteView bytes) { return ToUpper(ToHex(bytes)); }

// Five digits are cut to four, since integer division drops the odd one.
Bytes HexUtil::HexString2Bytes(std::string_view text) { return FromHex(text.substr(0, text.size() / 2 * 2)); }

}  // namespace net
