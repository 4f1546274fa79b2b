// The desktop host's command line.
#pragma once

#include "engine/io/files.h"
#include "module/module.h"
#include "standins/host/app_store.h"
#include "standins/host/native_side.h"
#include "standins/host/prelude.h"

namespace standins {

struct HostOptions {
  Path startRecord;
  Path deployment;
  Path dataFolder;
  Path screenshotFolder;
  std::vector<std::pair<std::string, std::string>> preferences;
  std::string scene = module::Module::kFirstScene;
  int width = 1280;
  int height = 720;
  bool headless = false;
  bool autoPlay = false;
  PurchaseOutcome purchase = PurchaseOutcome::Paid;
  int matches = 0;
  double speed = 1;
  NativeAnswers native;
};

/// Empty when the help was asked for, and has been printed. Throws for a bad argument.
std::optional<HostOptions> ParseHostOptions(int argc, char** argv);

}  // namespace standins
