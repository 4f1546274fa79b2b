// What the two start components share: waiting for the host's start record, and putting it into effect.
#pragma once

#include "framework/host/host_records.h"
#include "framework/prelude.h"

namespace framework {

class StartComponent : public Component {
 public:
  /// The host calls it by name, with the start record as JSON.
  virtual void CallBackOrbelMessage(const std::string& text) = 0;

  static void Describe(Type<StartComponent>& type);

 protected:
  void OnCreate() override;
  /// An exception has been logged; `detail` is its message, a line break and its trace.
  virtual void OnException(const std::string& detail) = 0;

  /// The developer login fills the start record itself.
  static bool HasStartRecord();
  void AwaitHost(std::function<void()> timedOut);
  /// Ends the wait. Empty for an empty text and, with the error logged, for a malformed one.
  std::optional<OrbelUserLoginDataDef> Receive(const std::string& text);
  /// The app has lain idle for so long since this was created that the login may have lapsed.
  bool IsOverdue() const;

  /// Turns the screen, and sets the cache folder.
  static void PrepareDevice(OrbelUserLoginDataDef& record);
  static void Store(const OrbelUserLoginDataDef& record);
  /// In a test profile, shows the console and logs each group of the stored record's fields.
  void ApplyTestProfile(const std::vector<std::vector<std::string_view>>& fieldGroups);

 private:
  double m_fStartedTime = 0;
  Job m_watch;
};

}  // namespace framework
