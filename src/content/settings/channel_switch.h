// Shows or hides its object by the channel through which the app is distributed.
#pragma once

#include "content/settings/app_settings.h"

namespace content {

class ChannelSwitch : public Component {
 public:
  std::vector<EAppChannel> channel;
  bool isOn = true;  ///< For the listed channels. On any other the object is hidden.

  static void Describe(Type<ChannelSwitch>& type) {
    type.Base<Component>().Field("channel", &ChannelSwitch::channel).Field("isOn", &ChannelSwitch::isOn);
  }

 private:
  void OnCreate() override {
    GetObject().SetActive(isOn && std::ranges::count(channel, AppSettings::GetChannel(), NameOf) > 0);
  }
};

}  // namespace content
