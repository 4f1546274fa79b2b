// The receivers of a scene's messages, and the broadcast that reaches them. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/transport/held.h"
#include "net/transport/messages.h"

namespace net {

/// Every receiver sees every message, and switches on its type.
class IMsgReceiver {
 public:
  virtual ~IMsgReceiver() = default;
  /// Reads the whole of a server's message that it handles, and changes nothing. Throws FormatError where the record is
  /// shorter than its fields, a count or a length promises more than came, a number that places or selects something
  /// is out of range, or the message makes no sense at this moment. Every receiver checks a message before any hears
  /// it.
  virtual void CheckNetMsg(int /*msgType*/, ByteView /*msg*/) {}
  /// `msg` is the whole message, header included, and is good for this call only; `key` names the transport.
  virtual void HandleNetMsg(int msgType, ByteView msg, const std::string& key) = 0;
  virtual void HandleInsideMsg(const std::string& msgType, const MsgContent& content) = 0;
  virtual void UpdateFiftyMs() = 0;
  /// A server's message that has been dropped, after the line that says why. A receiver that cannot go on without it
  /// decides here what becomes of the session.
  virtual void DroppedNetMsg(int /*msgType*/) {}
};

/// Keeps protocol state; served first.
class IGameLogicCommand : public IMsgReceiver {};
/// Drives views.
class IGameLogicMediator : public IMsgReceiver {};

using CommandRef = Held<IGameLogicCommand>;
using MediatorRef = Held<IGameLogicMediator>;

/// Takes the messages of one transport key.
class IHandleMsgDispatcher {
 public:
  virtual ~IHandleMsgDispatcher() = default;
  virtual void HandleMsgDispatcher(int msgType, ByteView msg) = 0;
  virtual void HandleInteralMsgDispatcher(const std::string& msgType, const MsgContent& content) = 0;
  virtual const std::string& GetKey() const = 0;
};

/// Passes each message to every command and then every mediator, once all of them have checked it. A message for which
/// a receiver throws FormatError, in the check or before it changes anything, is dropped with one error line, and then
/// every receiver hears that it was; whatever else a receiver throws ends the broadcast.
class BaseHandleMsgDispatcher : public IHandleMsgDispatcher {
 public:
  BaseHandleMsgDispatcher(std::vector<MediatorRef> mediators, std::vector<CommandRef> commands, std::string key);

  void HandleMsgDispatcher(int msgType, ByteView msg) override;
  void HandleInteralMsgDispatcher(const std::string& msgType, const MsgContent& content) override;
  const std::string& GetKey() const override { return m_dispatcherKey; }

 private:
  void Broadcast(const std::function<void(IMsgReceiver&)>& deliver) const;

  const std::string m_dispatcherKey;
  const std::vector<CommandRef> m_lisGameLogicCommand;
  const std::vector<MediatorRef> m_lisGameLogicMediator;
};

/// In-process messages, delivered before the send returns.
class InsideMsgUtil {
 public:
  /// Replaces an earlier handler under the same key.
  static void RegisterHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handler);
  static void RegisterDefaultHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handler);
  /// Unless another has replaced it under its key.
  static void RemoveHandleMsgDispatcher(const IHandleMsgDispatcher& handler);

  static void SendInsideMsg(const std::string& msgType, const MsgContent& content = {});
  static void SendInsideMsg(const std::string& msgType, const MsgContent& content, const std::string& handlerKey);
};

}  // namespace net
