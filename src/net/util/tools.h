// Small conversions that every part of the module uses, and the two writable folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/prelude.h"

namespace net {

class Tools {
 public:
  /// Dotted, lowest byte first, as the servers send addresses.
  static std::string GetStrIP(uint32_t address);
  /// "0xFF01"; a negative number shows its 32 bits.
  static std::string IntTo0xStr(int32_t value);

  /// The pieces that are not empty. With `zeroToNull`, a source of "0" has none.
  static std::vector<std::string> splitStr(std::string_view source, std::string_view separator,
                                           bool zeroToNull = false);
  static std::vector<int32_t> splitStrToIntArr(std::string_view source, std::string_view separator,
                                               bool zeroToNull = false);
  /// Decimal, "0x" hexadecimal, or a fraction cut toward zero. What does not convert is logged and gives 0.
  static int32_t str2int(std::string_view text);

  /// By type: 0 "1.23M", 1 "1,234,567", 2 "1M", 4 "1.234.567", any other "1234567".
  static std::string GetMonyString(int64_t amount, int type = 0, bool showPlus = false);

  /// Seconds from 1970-01-01 08:00 to the local time, which is Unix time only at UTC+8.
  static int32_t GetTimeStamp();
  /// Lower-case hexadecimal; each character outside ASCII counts as "?".
  static std::string StrToMD5(std::string_view text);
  /// "yyyy-MM-dd HH:mm:ss", local.
  static std::string getCurrentDateTimeStr();
  /// `milliseconds` since the year 1.
  static std::string OrbelTimeToFormat(int64_t milliseconds, std::string_view format);

  /// Has no effect after the first GetSDResPath.
  static void SetSDResFolder(std::string name);
  /// The writable resource folder, with a "/" at its end: the named folder beside the data folder on a phone, and
  /// beside the packaged folder elsewhere. The first call fixes it and makes it.
  static std::string GetSDResPath();
  static void SetCacheResPath(std::string path);
  /// Unless one was set, the data folder with a "/" at its end.
  static std::string GetCacheResPath();
};

class HexUtil {
 public:
  /// Upper case.
  static std::string Bytes2HexString(ByteView bytes);
  /// Either case; an odd last digit is ignored. Throws FormatError for what is no digit.
  static Bytes HexString2Bytes(std::string_view text);
  static Bytes ConvertHexToString(ByteView digits) { return HexString2Bytes(AsText(digits)); }
};

}  // namespace net
