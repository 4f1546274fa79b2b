// The toolbox of the screens: money texts, masked names, gzip, sorting orders and sprites by name.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "framework/prelude.h"

namespace framework {

class CommonMethod {
 public:
  /// Above any legal shot stream.
  static constexpr size_t kLargestDecompressed = size_t{32} << 20;

  /// By type: 0 "1.2M" (at most two decimals), 2 "1M", 33 "1.20M" (three digits), 1 "1,204,567", 4 "1.204.567", any
  /// other "1204567". Digits are cut, never rounded. Type 4 replaces `separator`; the group mark is always a comma.
  static std::string MoneyString(int64_t liMoney, int iType, bool bShowPlusFlag = false, char separator = ',');
  /// The first word, cut to "Alex..." from 8 characters on.
  static std::string GetHideNickName(std::string_view strNickName);
  /// Eight characters, of which only the last four digits show.
  static std::string GetHideIDString(int iID);

  static Bytes CompressBytes(ByteView bytes);
  /// Throws FormatError for a damaged member and for one that holds more than kLargestDecompressed.
  static Bytes DecompressBytes(ByteView bytes);

  /// By the order of its parent's canvas, if the parent has one.
  static void AjustOrder(Ref<SceneObject> go);
  /// Adds to every sorting order on and beneath the object.
  static void AjustOrder(Ref<SceneObject> go, int iBaseOrder);

  /// Looks in the sprite atlases, the scene's cache and the scene's assets. A name found nowhere changes nothing.
  static void ChangeSpriteFromAssets(Ref<Image> image, const std::string& strSpriteName, bool bAutoAjustSize = true,
                                     bool bNewOne = false);

  static void Describe(Type<CommonMethod>& type);
};

struct TextUtil {
  /// Shows `text` in the label, shortened with "..." until it fits.
  static void CutStrWidth(Ref<Text> label, std::string& text, float width);
};

}  // namespace framework
