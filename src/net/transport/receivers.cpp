/*
 * Routes messages in two steps: a handler is found by key, and it then passes the message to its
 * commands and mediators in turn. Server messages make two rounds, a check and then the handling,
 * while inside messages make one. The handlers sit in one map for the whole process, next to the
 * key that a send without a key uses.
 */
#include "net/transport/receivers.h"

#include <map>

namespace net {
namespace {

struct Handlers {
  std::map<std::string, std::shared_ptr<IHandleMsgDispatcher>> m_dicHandleMsgDispatcher;
  std::string m_sDefaultDispatcherKey;
};

}  // namespace

BaseHandleMsgDispatcher::BaseHandleMsgDispatcher(std::vector<MediatorRef> mediators, std::vector<CommandRef> commands,
                                                 std::string key)
    : m_dispatcherKey(std::move(key)),
      m_lisGameLogicCommand(std::move(commands)),
      m_lisGameLogicMediator(std::move(mediators)) {}

void BaseHandleMsgDispatcher::HandleMsgDispatcher(int msgType, ByteView msg) {
  try {
    // The check round ends before any handling starts: if the last mediator's check throws, no
    // command has changed its state yet. A FormatError from the second round reaches the same
    // catch, but by then the receivers before the thrower have handled the message.
    Broadcast([&](IMsgReceiver& receiver) { receiver.CheckNetMsg(msgType, msg); });
    Broadcast([&](IMsgReceiver& receiver) { receiver.HandleNetMsg(msgType, msg, m_dispatcherKey); });
  } catch (const FormatError& error) {
    Log::Error("Message {} is dropped: {}", msgType, error.what());
    Broadcast([&](IMsgReceiver& receiver) { receiver.DroppedNetMsg(msgType); });
  }
}

void BaseHandleMsgDispatcher::HandleInteralMsgDispatcher(const std::string& msgType, const MsgContent& content) {
  Broadcast([&](IMsgReceiver& receiver) { receiver.HandleInsideMsg(msgType, content); });
}

void BaseHandleMsgDispatcher::Broadcast(const std::function<void(IMsgReceiver&)>& deliver) const {
  for (const CommandRef& command : m_lisGameLogicCommand) {
    // A receiver whose scene object is gone tests false and is passed over, so the lists need no
    // upkeep.
    if (command) deliver(*command);
  }
  for (const MediatorRef& mediator : m_lisGameLogicMediator) {
    if (mediator) deliver(*mediator);
  }
}

void InsideMsgUtil::RegisterHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handler) {
  // The key is read before the move on the next line, which leaves the pointer null.
  auto& slot = Service<Handlers>().m_dicHandleMsgDispatcher[handler->GetKey()];
  slot = std::move(handler);
}

void InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handler) {
  Service<Handlers>().m_sDefaultDispatcherKey = handler->GetKey();
  RegisterHandleMsgDispatcher(std::move(handler));
}

void InsideMsgUtil::RemoveHandleMsgDispatcher(const IHandleMsgDispatcher& handler) {
  auto& handlers = Service<Handlers>().m_dicHandleMsgDispatcher;
  const auto found = handlers.find(handler.GetKey());
  // Compares identity, not just the key: an old handler that is removed after its successor has
  // registered leaves the successor in place.
  if (found != handlers.end() && found->second.get() == &handler) handlers.erase(found);
}

void InsideMsgUtil::SendInsideMsg(const std::string& msgType, const MsgContent& content) {
  SendInsideMsg(msgType, content, Service<Handlers>().m_sDefaultDispatcherKey);
}

void InsideMsgUtil::SendInsideMsg(const std::string& msgType, const MsgContent& content,
                                  const std::string& handlerKey) {
  const auto& handlers = Service<Handlers>().m_dicHandleMsgDispatcher;
  const auto found = handlers.find(handlerKey);
  if (found == handlers.end()) return Log::Error("InsideMsgUtil key not found，key={}", handlerKey);
  const auto handler = found->second;  // A receiver may replace it during the broadcast.
  handler->HandleInteralMsgDispatcher(msgType, content);
}

}  // namespace net
