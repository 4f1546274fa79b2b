// A private room's two pop-ups: its rules, and the invitation.
#pragma once

#include "games/prelude.h"

namespace games::eightball {

class EbFdTableInfoPopUp : public Component {
 public:
  void Show();
  void Hide() { GetObject().SetActive(false); }

  static void Describe(Type<EbFdTableInfoPopUp>& type);

 private:
  void OnCreate() override;
};

/// The link is made of deployment settings: "share.webAddress", and for the editions "store" and "official"
/// "share.<edition>." followed by "linkAddress", "packageId", "storeId" and "bundleId".
class EbFdSharePopUp : public Component {
 public:
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
  /// Through the host: 0 for any app, 2 for Messenger, 3 for WhatsApp.
  void SendShare(int type) const;
  void Share2WorldChannel() const { Log::Info("click world channel"); }

  static void Describe(Type<EbFdSharePopUp>& type);

 private:
  void OnCreate() override;
};

}  // namespace games::eightball
