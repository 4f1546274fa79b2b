// Where the profiles' texts come from.
#pragma once

#include "framework/prelude.h"
#include "net/util/conf_file_reader.h"

namespace framework {

/// None when the text is missing, and then `complaint` is logged.
std::optional<net::ConfFileReader> ReadBuiltInProfile(const std::string& name, const std::string& complaint);
/// An empty folder is the packaged one. None, and an error in the log, when the file cannot be read.
std::optional<net::ConfFileReader> ReadProfileFile(const std::string& folder, const std::string& name);

}  // namespace framework
