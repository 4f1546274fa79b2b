// The message pump, which joins a transport to a scene's receivers.
#pragma once

#include "framework/scene/scene_init_info.h"

namespace framework {

/// Commands are always served before mediators. What a receiver throws ends that tick; what is still queued waits for
/// the next.
class SimpleMsgDispatch : public Component {
 public:
  static constexpr float kTickSeconds = 0.05f;
  /// Messages delivered in one tick at most, so that a server that sends faster than they are handled cannot keep
  /// the frame from ending; the rest wait for the next tick.
  static constexpr int kMostMessagesInTick = 4096;

  void Init(DispatcherInfo info) { m_dispatcherInfo = std::move(info); }
  /// One that is added after StartAction gets ticks, but no messages.
  void AddCommand(net::CommandRef command) { m_lisGameLogicCommand.push_back(std::move(command)); }
  void AddMediator(net::MediatorRef mediator) { m_lisGameLogicMediator.push_back(std::move(mediator)); }
  void AddCommand(const std::vector<net::CommandRef>& commands);
  void AddMediator(const std::vector<net::MediatorRef>& mediators);

  /// Connects, which for a socket blocks; registers transport and receivers under the key; and starts the ticks.
  void StartAction(bool isDefault);
  /// One tick: the deliveries, and then every receiver's own tick.
  void UpdateFiftyMS();
  /// Delivers what the transport hands out: up to kMostMessagesInTick messages, and then, once no message is left, the
  /// changes of the link.
  void RefreshNetMsg();
  /// From now on its receivers hear no inside messages; it does so itself when it goes.
  void EndInsideMsgs();

 private:
  void OnDestroy() override { EndInsideMsgs(); }
  /// Empty when it cannot be made.
  net::DispatcherRef OpenTransport();
  net::DispatcherRef OpenSocket() const;
  net::DispatcherRef OpenHttp();
  net::DispatcherRef OpenOffline() const;

  std::vector<net::MediatorRef> m_lisGameLogicMediator;
  std::vector<net::CommandRef> m_lisGameLogicCommand;
  DispatcherInfo m_dispatcherInfo;
  net::DispatcherRef m_dispatcher;
  std::shared_ptr<net::IHandleMsgDispatcher> m_handleMsgDispatcher;
};

}  // namespace framework
