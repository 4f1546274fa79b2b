// Announces the app's going to the background, and its coming back, on the event bus.
#pragma once

#include "framework/timing/event_aggregator.h"

namespace framework {

class AppFocusHandler : public Component {
  void OnFocus(bool focused) override {
    Log::Info("The app has {} the focus", focused ? "gained" : "lost");
    EventAggregator::Get().Publish(EventKeys::KeySwitchGround, focused);
  }
};

}  // namespace framework
