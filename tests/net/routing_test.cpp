/*
 * Exercises the way messages travel inside the program without a network. An in-process server
 * puts each sent message straight back into the queues of its SingleDispatcher, so the tests can
 * watch which transport a key selects and in what order locked and exempt messages come out. The
 * last tests follow a message from BaseHandleMsgDispatcher to its commands and mediators,
 * including receivers that were destroyed and messages that one receiver rejects. Receivers append
 * to a shared list of strings, which makes the order of delivery visible.
 */
#include "net/records/msg_head.h"
#include "net/transport/dispatcher_util.h"
#include "net/transport/single_dispatcher.h"
#include "tests/net/net_test.h"

namespace net {
namespace {

/// Echoes; odd types go to the lock-exempt queue.
struct EchoServer : IVirtualServer {
  // The remainder picks the slot, so type 2 lands in the ordinary queue and type 1 in the exempt
  // one. The slots are null until RegisterQueueData has run, so it must come before the first
  // message.
  void HandleNetMsg(int msgType, ByteView msg) override { queues[msgType % 2]->Push({msgType, ToBytes(msg)}); }
  void RegisterQueueData(MsgQueue& messages, MsgQueue& noLock, StatusQueue&) override { queues = {&messages, &noLock}; }

  std::array<MsgQueue*, 2> queues{};
};

std::shared_ptr<SingleDispatcher> Offline() {
  return std::make_shared<SingleDispatcher>(std::make_shared<EchoServer>());
}

using Routing = NetTest;

TEST_F(Routing, SendsGoToTheLatestTransportOfTheirKey) {
  // With no transport registered under the key, a send returns 0 and does not throw.
  EXPECT_EQ(DispatcherUtil::SendMsg(2, MsgHeadDef{}, "game"), 0);
  const auto first = Offline(), second = Offline();
  DispatcherUtil::RegisterDefaultDispatcher("game", first);
  DispatcherUtil::RegisterDispatcher("game", second);

  // No key is named, yet second gets the message: the default key is still "game", and second has
  // replaced first under it. Two headers of 12 bytes make the 24.
  EXPECT_EQ(DispatcherUtil::SendMsg(2, RecordList(MsgHeadDef{}, MsgHeadDef{.cVersion = 7})), 24);
  EXPECT_FALSE(first->GetMsg());
  // The header bytes arrive as they were given, without type 2 written into them; the type travels
  // beside them in this transport.
  EXPECT_EQ(NextMsg(*second).pMsg, ToBytes(Hex("000000000000000000000000 070000000000000000000000")));
  EXPECT_THROW(DispatcherUtil::SendMsg(2, RecordList()), Error);

  DispatcherUtil::DestoryAllDispatcher();
  EXPECT_FALSE(DispatcherUtil::GetDispatcher("game"));
}

TEST_F(Routing, OneUnlockReleasesAnyNumberOfLocks) {
  const auto transport = Offline();
  DispatcherUtil::RegisterDispatcher("game", transport);
  DispatcherUtil::LockMsg("game");
  // The second lock shows that locking is a state and not a count, since the single unlock further
  // down frees both waiting messages.
  DispatcherUtil::LockMsg("game");
  // The exempt type 1 is sent last and still comes out first, because the lock holds back 2 and 4.
  for (const int type : {2, 4, 1}) transport->SendMsg(Bytes{1}, type);
  EXPECT_EQ(NextMsg(*transport).iMsgType, 1);
  EXPECT_FALSE(transport->GetMsg());
  DispatcherUtil::UnLockMsg("game");
  EXPECT_EQ(NextMsg(*transport).iMsgType, 2);
  EXPECT_EQ(NextMsg(*transport).iMsgType, 4);
}

// A tick hands out no more than so many exempt messages before the others, however many come; the rest follow them,
// unless a lock holds the others. The next tick has them first again.
TEST_F(Routing, AStreamOfExemptMessagesLeavesEachTickRoomForTheOthers) {
  const auto transport = Offline();
  /// 0 for none.
  const auto next = [&] {
    const auto message = transport->GetMsg();
    return message ? message->iMsgType : 0;
  };
  const auto send = [&](int type) { transport->SendMsg(Bytes{1}, type); };
  constexpr size_t kFirst = QueuedDispatcher::kMostQueued;
  for (const int type : {2, 4}) send(type);
  // Two more exempt messages than a tick favours: the surplus shows where the rest of them go once
  // the allowance is spent.
  for (size_t each = 0; each < kFirst + 2; ++each) send(1);
  transport->BeginDelivery();
  for (size_t each = 0; each < kFirst; ++each) ASSERT_EQ(next(), 1);
  EXPECT_EQ(next(), 2);
  // The allowance is used up and 4 is next in line, but the lock holds it, so an exempt message
  // may pass. After the unlock 4 goes ahead of the last exempt one.
  transport->LockMsg();
  EXPECT_EQ(next(), 1);
  transport->UnlockMsg();
  EXPECT_EQ(next(), 4);
  EXPECT_EQ(next(), 1);
  EXPECT_EQ(next(), 0);

  // 6 is sent before 7, so 7 can come first only because BeginDelivery has renewed the allowance.
  for (const int type : {6, 7}) send(type);
  transport->BeginDelivery();
  EXPECT_EQ(next(), 7);
  EXPECT_EQ(next(), 6);
}

TEST_F(Routing, BroadcastsReachCommandsFirstAndSkipTheDestroyed) {
  struct View : Component, IGameLogicMediator {};
  std::vector<std::string> heard;
  const auto view = SceneObject::Create("view")->Add<Listener<View>>("view", heard);
  const auto handler = std::make_shared<BaseHandleMsgDispatcher>(
      std::vector<MediatorRef>{view},
      std::vector<CommandRef>{std::make_shared<Listener<IGameLogicCommand>>("command", heard)}, "game");
  InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(handler);

  InsideMsgUtil::SendInsideMsg("hello", "text");
  view->DestroyNow();
  // Only the command hears this one, as type, size and key; the destroyed view is passed over
  // although the handler was built with it.
  handler->HandleMsgDispatcher(5, Bytes(3));
  InsideMsgUtil::SendInsideMsg("lost", {}, "other");
  EXPECT_THAT(heard, ElementsAre("command hello text", "view hello text", "command 5 3 game"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("InsideMsgUtil key not found，key=other"));
}

TEST_F(Routing, EveryReceiverHearsOfAMessageThatOneOfThemDropped) {
  // Plays either role, so one override serves both interfaces. It throws in CheckNetMsg for type 5
  // and records what reaches it afterwards, either the message or the news that it was dropped.
  struct Picky : IGameLogicMediator, IGameLogicCommand {
    explicit Picky(std::vector<std::string>& heard) : heard(heard) {}
    void CheckNetMsg(int msgType, ByteView) override {
      if (msgType == 5) throw FormatError("five is not whole");
    }
    void HandleNetMsg(int msgType, ByteView, const std::string&) override {
      heard.push_back(fmt::format("{}", msgType));
    }
    void HandleInsideMsg(const std::string&, const MsgContent&) override {}
    void UpdateFiftyMs() override {}
    void DroppedNetMsg(int msgType) override { heard.push_back(fmt::format("dropped {}", msgType)); }
    std::vector<std::string>& heard;
  };
  std::vector<std::string> heard;
  const auto mediator = std::make_shared<Picky>(heard), command = std::make_shared<Picky>(heard);
  // The casts settle which role each object has here, since Picky converts to both interfaces.
  BaseHandleMsgDispatcher handler(std::vector<MediatorRef>{std::shared_ptr<IGameLogicMediator>(mediator)},
                                  std::vector<CommandRef>{std::shared_ptr<IGameLogicCommand>(command)}, "game");
  handler.HandleMsgDispatcher(5, Bytes(12));
  handler.HandleMsgDispatcher(6, Bytes(12));
  // Neither receiver handles 5 even though both would reject it, and the error is logged once
  // rather than per receiver. Message 6 then shows that the handler carries on.
  EXPECT_THAT(heard, ElementsAre("dropped 5", "dropped 5", "6", "6"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("Message 5 is dropped: five is not whole"));
}

}  // namespace
}  // namespace net
