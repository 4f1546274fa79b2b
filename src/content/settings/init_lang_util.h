// The texts that are shown before any content has been loaded, in English, Chinese and Arabic.
#pragma once

#include "content/prelude.h"

namespace content {

/// Each is in the player's language, or else in English.
struct InitLangUtil {
  /// A pattern: {0} is the megabytes so far, {1} those in all.
  static std::string GetDownLoadTip();
  static std::string GetLoadingTip();
  /// The size is in megabytes.
  static std::string GetHUTip(float downloadSize);
  static std::string GetForceAppUpdateTip();
  static std::string GetNewAppTip(std::string_view version);
  /// Arabic in every language.
  static std::string GetToOfficialWebsiteTip();
  /// Those for this language and channel, which may be none.
  static std::vector<std::string> GetTips();

  static void Describe(Type<InitLangUtil>& type);
};

}  // namespace content
