// The host app's side of the bridge: the methods that the module calls on a phone, answered as well as a desktop can.
#pragma once

#include "standins/host/app_store.h"

namespace standins {

/// Provides its methods to the running engine for as long as that lasts, so the engine must end first.
class Phone {
 public:
  static constexpr char kAppVersion[] = "1.0.0";

  /// `openPage` is given only http and https addresses.
  Phone(std::string startRecord, std::function<void(const std::string&)> openPage,
        PurchaseOutcome purchase = PurchaseOutcome::Paid);

  /// The first that the module handed back. It also asks the engine to quit.
  const std::optional<std::string>& ReturnRecord() const { return m_returnRecord; }

 private:
  void ProvideHandOver();
  void ProvidePages();

  std::string m_startRecord;
  std::function<void(const std::string&)> m_openPage;
  std::optional<std::string> m_returnRecord;
};

}  // namespace standins
