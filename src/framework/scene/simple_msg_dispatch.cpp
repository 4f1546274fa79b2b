/*
 * Opens the transport that the description asks for and carries its messages to the scene's
 * receivers. StartAction builds the handler from the receiver lists, opens the transport,
 * registers both and starts a repeating tick. Each tick first drains the transport through the
 * handler and then ticks the receivers, so these see the state that the new messages left. Init
 * and the receivers must therefore come before StartAction.
 */
#include "framework/scene/simple_msg_dispatch.h"

#include "framework/host/platform_api.h"
#include "net/socket/socket_dispatcher.h"
#include "net/transport/dispatcher_util.h"

namespace framework {
namespace {

/// By index, since a receiver may add another.
void TickAll(const auto& receivers) {
  for (size_t i = 0; i < receivers.size(); ++i) {
    // The copy stays valid if the call adds a receiver and the list moves its elements. An empty
    // reference is skipped.
    if (const auto receiver = receivers[i]) receiver->UpdateFiftyMs();
  }
}

}  // namespace

void SimpleMsgDispatch::AddCommand(const std::vector<net::CommandRef>& commands) {
  std::ranges::copy(commands, std::back_inserter(m_lisGameLogicCommand));
}

void SimpleMsgDispatch::AddMediator(const std::vector<net::MediatorRef>& mediators) {
  std::ranges::copy(mediators, std::back_inserter(m_lisGameLogicMediator));
}

void SimpleMsgDispatch::StartAction(bool isDefault) {
  const std::string& key = m_dispatcherInfo.m_dispatcherKey;
  m_handleMsgDispatcher =
      std::make_shared<net::BaseHandleMsgDispatcher>(m_lisGameLogicMediator, m_lisGameLogicCommand, key);
  m_dispatcher = OpenTransport();
  // Happens, for example, offline without a virtual server. Nothing has been registered yet, so
  // the pump stays idle, without ticks.
  if (!m_dispatcher) return;

  if (isDefault) {
    net::InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(m_handleMsgDispatcher);
    net::DispatcherUtil::RegisterDefaultDispatcher(key, m_dispatcher);
  } else {
    net::InsideMsgUtil::RegisterHandleMsgDispatcher(m_handleMsgDispatcher);
    net::DispatcherUtil::RegisterDispatcher(key, m_dispatcher);
  }
  CallRepeating(0, kTickSeconds, [this] { UpdateFiftyMS(); });
}

// May run twice, once from the scene's end and once from the pump's own. Before StartAction there
// is no handler to remove.
void SimpleMsgDispatch::EndInsideMsgs() {
  if (m_handleMsgDispatcher) net::InsideMsgUtil::RemoveHandleMsgDispatcher(*m_handleMsgDispatcher);
}

net::DispatcherRef SimpleMsgDispatch::OpenTransport() {
  switch (m_dispatcherInfo.m_type) {
    case DispathcerType::SOCKET:
      return OpenSocket();
    case DispathcerType::HTTP:
      return OpenHttp();
    case DispathcerType::SINGLE:
      return OpenOffline();
  }
  return {};
}

net::DispatcherRef SimpleMsgDispatch::OpenSocket() const {
  const DispatcherInfo& info = m_dispatcherInfo;
  const auto socket = std::make_shared<net::SocketDispatcher2>(info.m_dispatcherKey, info.m_aesDec, info.m_dataBale,
                                                               info.m_logicDataBale);
  socket->SetProxyServerInfo(info.m_vcProxyInfo, info.m_strIntranetIp, static_cast<int>(info.m_iIntranetPort));
  // The hook is static and so shared by all socket transports. It is set before Connect so that
  // the first connection already finds it.
  net::SocketDispatcher2::GetIpAddrInfo() = PlatformAPI::GetV6IP;
  socket->Connect(info.m_strIp, info.m_iPort);
  return socket;
}

net::DispatcherRef SimpleMsgDispatch::OpenHttp() {
  const DispatcherInfo& info = m_dispatcherInfo;
  // Unlike the other transports, this one is a component on the pump's own object, so it lives no
  // longer than that object.
  const auto http = GetObject().Add<net::HttpDispatcher>();
  http->m_bUseDPlus = info.m_bUseDPlus;
  http->SetDPlusIP(info.m_dicDPlusIP);
  http->Init(info.m_dispatcherKey, info.m_aesDec, info.m_httpDataPack, info.m_logicDataBale);
  net::HttpDispatcher::GetIpAddrInfo() = PlatformAPI::GetV6IP;
  http->Connect(info.m_strURL, info.m_strBakURL);
  return http;
}

net::DispatcherRef SimpleMsgDispatch::OpenOffline() const {
  const DispatcherInfo& info = m_dispatcherInfo;
  if (!info.m_virtualServer) {
    Log::Error("single mode: virtual server is null");
    return {};
  }
  const auto offline = std::make_shared<net::SingleDispatcher>(info.m_virtualServer);
  offline->Connect(info.m_strIp, info.m_iPort);
  return offline;
}

void SimpleMsgDispatch::UpdateFiftyMS() {
  RefreshNetMsg();
  TickAll(m_lisGameLogicCommand);
  TickAll(m_lisGameLogicMediator);
}

void SimpleMsgDispatch::RefreshNetMsg() {
  // A receiver may destroy the pump, or the transport along with it.
  const auto isOpen = [this] { return IsAlive() && m_dispatcher; };
  if (isOpen()) m_dispatcher->BeginDelivery();
  // With 5000 messages waiting, the first tick delivers 4096 and returns without looking at the
  // link; the next delivers the other 904 and then the changes of the link.
  for (int delivered = 0;; ++delivered) {
    // The changes of the link come after the messages that came before them.
    if (delivered == kMostMessagesInTick) return;
    const auto message = isOpen() ? m_dispatcher->GetMsg() : std::nullopt;
    if (!message) break;
    m_handleMsgDispatcher->HandleMsgDispatcher(message->iMsgType, message->pMsg);
  }
  while (const auto status = isOpen() ? m_dispatcher->GetSocketStatus() : std::nullopt) {
    m_handleMsgDispatcher->HandleInteralMsgDispatcher(status->m_strMsgType, status->m_content);
  }
}

}  // namespace framework
