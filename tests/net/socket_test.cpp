#include <netinet/in.h>
#include <netinet/tcp.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "net/records/msg_head.h"
#include "net/socket/socket_dispatcher.h"
#include "tests/net/net_test.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

constexpr char kLoopback[] = "127.0.0.1";

/// A frame of a bare header whose type is below 256.
std::string Frame(int type) { return Hex(fmt::format("03010010 03000000 {:02x}00 0000 00000000", type)); }

/// The descriptor of this process's TCP socket on that port of its own, or -1.
int OwnSocketOnPort(uint16_t port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // Entries of this directory are named by descriptor number. Those that are no sockets make
    // getsockname fail and are passed over.
    const int descriptor = std::stoi(entry.path().filename().string());
    sockaddr_in address{};
    // getsockname overwrites the size, so it is set again for each descriptor.
    socklen_t size = sizeof address;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
        ntohs(address.sin_port) == port) {
      return descriptor;
    }
  }
  return -1;
}

/// Whether the kernel has closed the connection, as a reset from the peer does; the socket stays open.
bool IsClosedUnderneath(int descriptor) {
  tcp_info info{};
  socklen_t size = sizeof info;
  // TCP_INFO only looks at the state. A read or a send would collect the pending error itself and
  // change what the code under test meets later.
  return getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_CLOSE;
}

/// The real proxy program, on a free port.
class Tinyproxy {
 public:
  // The temporary RawPeer finds a free port and gives it up at the end of the initializer, so the
  // proxy can bind it. The child may not be listening yet when the constructor returns; callers
  // wait for IsListening.
  explicit Tinyproxy(const Path& folder) : m_port(RawPeer().Port()) {
    const Path settings = folder / "tinyproxy.conf";
    WriteTextFile(settings,
                  fmt::format("Port {}\nListen 127.0.0.1\nTimeout 60\nMaxClients 8\nLogLevel Critical\n", m_port));
    // With -d the program stays in the foreground, so the process started here is the one the
    // destructor has to kill. The list must end in a null pointer.
    const char* arguments[] = {"tinyproxy", "-d", "-c", settings.c_str(), nullptr};
    if (posix_spawnp(&m_process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
      throw Error("tinyproxy does not start");
    }
  }

  ~Tinyproxy() {
    // The kill cannot be ignored, so the wait is sure to end, and it collects the child so that no
    // zombie remains.
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
  }

  uint16_t Port() const { return m_port; }
  bool IsListening() const {
    // An attempt that throws nothing counts as listening, and the connection is dropped again at
    // once.
    return ErrorOf([&] { TcpConnection().Connect({kLoopback}, m_port, 1s); }).empty();
  }

 private:
  uint16_t m_port;
  pid_t m_process = 0;
};

class Socket : public NetTest {
 protected:
  // Connects straight to the peer, with no intranet address, and then discards the statuses of
  // connecting, so the next status a test reads comes from its own actions. It may be called again
  // to replace the link.
  void Link() {
    transport.ChangeConnect(kLoopback, peer.Port(), "", 0);
    peer.Accept();
    transport.CleanAllMsg();
  }

  // Answers type 7 with type 8 and the same bytes, so a reply cannot be mistaken for the message
  // sent.
  static standins::GameServer& Echoing(standins::GameServer& game) {
    game.On(7, [](standins::Link& link, ByteView message) { link.SendBytes(8, ToBytes(message)); });
    return game;
  }

  static std::string At(const RawPeer& listener) { return fmt::format("127.0.0.1:{}", listener.Port()); }

  RawPeer peer;
  SocketDispatcher2 transport{"game"};
};

TEST(Frames, SurviveACutAtAnyByte) {
  // A frame starts with four bytes whose last two hold the total length, high byte first and
  // prefix included. Frame gives 0x0010, that is 4 bytes plus a 12-byte header, and 03010004 is a
  // frame with no payload at all. The stream has 36 bytes.
  const std::string stream = Frame(1) + Hex("03010004") + Frame(2);
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    DataPackDefault frames;
    frames.PushData(AsBytes(stream).first(cut));
    // The result counts all the frames waiting, not just the new ones: with the cut at 36 this
    // push adds nothing and still returns 3.
    ASSERT_EQ(frames.PushData(AsBytes(stream).subspan(cut)), 3);
    for (const std::string& payload : {Frame(1).substr(4), std::string(), Frame(2).substr(4)}) {
      EXPECT_EQ(frames.GetData(), ToBytes(payload));
    }
  }
}

TEST_F(Socket, ARecordLeavesFramedWithItsHeaderFilled) {
  EXPECT_EQ(transport.SendMsg(MsgHeadDef{}, 65281), -1);
  ASSERT_TRUE(transport.Connect(kLoopback, peer.Port()));
  // Already linked, the transport reports success without trying the other host, and the next
  // status still names the peer.
  EXPECT_TRUE(transport.Connect("elsewhere.invalid", 1));
  EXPECT_EQ(NextStatus(transport), "socketLinkSuccess " + At(peer) + ",Proxy Mode=False");
  peer.Accept();
  EXPECT_EQ(transport.SendMsg(MsgHeadDef{}, 65281), 16);
  // Type 65281 is 0xFF01 and goes out as 01 ff. The header was all zeros, so its 03 and the type
  // were filled in on sending, and the four-byte prefix makes 16 bytes.
  EXPECT_EQ(peer.Read(16), Hex("03010010 03000000 01ff 0000 00000000"));
  // Eleven bytes cannot hold the header that has to be filled in, so this throws. An empty list is
  // turned down by its result instead, and the link stays up in both cases.
  EXPECT_THROW(transport.SendMsg(Bytes(11), 1), FormatError);
  EXPECT_EQ(transport.SendMsg(RecordList(), 1), -1);
}

// Frames cut across reads are the reader's to join (above); here the link hands on whatever reads the kernel makes.
TEST_F(Socket, FramesWrittenByTheByteOrAtOnceGiveTheSameMessages) {
  Link();
  const std::string stream = Frame(1) + Frame(2) + Frame(3);
  // 48 separate writes of one byte, then the same 48 bytes in one.
  for (const char byte : stream) peer.Write({&byte, 1});
  peer.Write(stream);
  for (const int type : {1, 2, 3, 1, 2, 3}) {
    const Decompression message = NextMsg(transport);
    EXPECT_EQ(message.iMsgType, type);
    EXPECT_EQ(AsText(message.pMsg), Frame(type).substr(4));
  }
}

TEST_F(Socket, TheLargestPayloadTravelsAndOneByteMoreEndsTheLink) {
  transport.Connect(kLoopback, Echoing(StartServers().game).Port());
  transport.CleanAllMsg();
  // 32763 bytes and the prefix make 32767, the largest length accepted, 0x7FFF. One byte more
  // gives -3 and closes the link, so the send after it finds no connection and returns -1.
  EXPECT_EQ(transport.SendMsg(Bytes(32763, 0xAB), 7), 32767);
  const Bytes echo = NextMsg(transport).pMsg;
  EXPECT_EQ(echo.size(), 32763u);
  EXPECT_EQ(echo.back(), 0xAB);

  EXPECT_EQ(transport.SendMsg(Bytes(32764), 7), -3);
  EXPECT_THAT(NextStatus(transport), StartsWith("socketNotLink SocketDispatcher Exception close4,"));
  EXPECT_EQ(transport.SendMsg(MsgHeadDef{}, 7), -1);
  EXPECT_FALSE(transport.GetSocketStatus());
}

TEST_F(Socket, ALockHoldsAllButTypesDeclaredBeforeTheyArrived) {
  Link();
  transport.LockMsg();
  transport.AddNoLockMsgType(9);
  peer.Write(Frame(1) + Frame(2) + Frame(9));
  // 9 was written last, so once it is here 1 and 2 are certain to be queued.
  EXPECT_EQ(NextMsg(transport).iMsgType, 9);
  // Type 2 is already in the ordinary queue, and the exemption is decided on arrival, so this does
  // not free it.
  transport.AddNoLockMsgType(2);
  EXPECT_FALSE(transport.GetMsg());
  transport.UnlockMsg();
  EXPECT_EQ(NextMsg(transport).iMsgType, 1);
  EXPECT_EQ(NextMsg(transport).iMsgType, 2);
}

TEST_F(Socket, AReaderThatRunsFarAheadWaitsForTheMainThreadAndLosesNothing) {
  constexpr int kSent = 3000;
  Link();
  transport.AddNoLockMsgType(9);
  std::string stream;
  for (int each = 0; each < kSent; ++each) stream += Frame(1);
  peer.Write(stream + Frame(9));
  // Time for a reader that did not wait to have read the exempt message too, which would then come first.
  std::this_thread::sleep_for(200ms);
  int before = 0;
  while (NextMsg(transport).iMsgType != 9) ++before;
  // The reader can reach the exempt message only after the main thread has taken enough of the
  // ordinary ones. The exact number depends on how the threads interleave, hence the loose bound
  // of half.
  EXPECT_GT(before, kSent / 2);
  // Whatever had not come before the exempt message must come after it, which brings the total to
  // 3000.
  for (int after = before; after < kSent; ++after) EXPECT_EQ(NextMsg(transport).iMsgType, 1);
  EXPECT_FALSE(transport.GetMsg());
}

TEST_F(Socket, ALockedTransportStillReadsTheExemptMessagesBehindAFullQueue) {
  constexpr int kSent = 3000;
  Link();
  // While locked, the main thread takes nothing from the ordinary queue. A reader that waited for
  // room would never get to the 9 at the end, so the limit must not hold it up here.
  transport.LockMsg();
  transport.AddNoLockMsgType(9);
  std::string stream;
  for (int each = 0; each < kSent; ++each) stream += Frame(1);
  peer.Write(stream + Frame(9));
  EXPECT_EQ(NextMsg(transport).iMsgType, 9);
  EXPECT_FALSE(transport.GetMsg());
  transport.UnlockMsg();
  // All the messages read beyond the limit were kept, in full number.
  for (int each = 0; each < kSent; ++each) EXPECT_EQ(NextMsg(transport).iMsgType, 1);
  EXPECT_FALSE(transport.GetMsg());
}

TEST_F(Socket, ABrokenStreamDeliversWhatCameBeforeAndFailsTheLink) {
  // In turn: a length of 3, shorter than the prefix itself; a length of 32768, one above the
  // largest; a wrong first byte; a frame without a payload; and a payload of two bytes, too short
  // for a header. The fourth is a whole frame to the frame reader and fails only as a message.
  for (const char* broken : {"03010003", "03018000", "04010010", "03010004", "03010006 0102"}) {
    SCOPED_TRACE(broken);
    Link();
    peer.Write(Frame(1) + Hex(broken) + Frame(2));
    EXPECT_THAT(NextStatus(transport), StartsWith("socketNotLink SocketDispatcher Exception close2,"));
    // The frame ahead of the break is still delivered after the link has failed, while the one
    // behind it is not.
    EXPECT_EQ(NextMsg(transport).iMsgType, 1);
    EXPECT_FALSE(transport.GetMsg());
    EXPECT_FALSE(transport.IsConnect());
  }
}

TEST_F(Socket, EachWayOfClosingLeavesItsOwnTrace) {
  Link();
  peer.HangUp();
  EXPECT_THAT(NextStatus(transport),
              StartsWith("socketNotLink SocketDispatcher Exception close1,,Proxy=False,connect " + At(peer)));

  Link();
  // Nine bytes of a second frame follow the first, and taking the first message shows that the
  // reader was at work before the link is closed.
  peer.Write(Frame(1) + Frame(1).substr(0, 9));
  NextMsg(transport);
  transport.Close();
  EXPECT_THAT(NextStatus(transport), StartsWith("socketClose SocketDispatcher close Proxy=False,connect " + At(peer)));
  // Empty means the end of the stream: closing reached the peer.
  EXPECT_THAT(peer.Read(1), IsEmpty());

  Link();
  // The new link must start with an empty frame reader. The nine old bytes would otherwise be
  // joined to this frame and spoil it.
  peer.Write(Frame(2));
  EXPECT_EQ(NextMsg(transport).iMsgType, 2) << "half a frame of the old link got in the way";
  transport.CloseDirectly();
  // Closing a link that is already closed must do no harm.
  transport.Close();
  EXPECT_FALSE(transport.IsConnect());
  EXPECT_FALSE(transport.GetSocketStatus());
}

TEST_F(Socket, SendingToAClosedPeerIsAnErrorAndNoSignal) {
  // The default action of SIGPIPE ends the process, so a send that raised it would take the whole
  // test program down.
  std::signal(SIGPIPE, SIG_DFL);
  TcpConnection connection;
  connection.Connect({kLoopback}, peer.Port(), 5s);
  peer.Accept();
  peer.HangUp();
  // The first sends may still succeed until the peer's reset arrives, so each round repeats until
  // one fails. The second round checks that a socket which has already reported an error keeps
  // failing without a signal.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(AwaitOutside([&] { return !ErrorOf([&] { connection.Send(Bytes(1)); }).empty(); }));
  }
}

TEST_F(Socket, EachProxyIsTriedOnceAndATimedOutSocketCannotConnectLate) {
  RawPeer refusing, silent;
  // The direct connection gets no answer, the first proxy refuses and the second gives no answer
  // either, so each attempt ends in failure and the next one has its turn.
  peer.Clog();
  refusing.Refuse();
  silent.Clog();
  transport.SetConnectTimeOut(100ms);
  transport.SetProxyServerInfo({{kLoopback, 0, refusing.Port()}, {kLoopback, 0, silent.Port()}}, "10.0.0.1", 9);
  EXPECT_FALSE(transport.Connect(kLoopback, peer.Port()));
  for (const std::string& expected :
       {"socketProxy " + At(refusing), "socketProxyNotLink " + At(refusing), "socketProxy " + At(silent),
        "socketProxyNotLink " + At(silent),
        "socketNotLink SocketDispatcher Proxy=True,connect fail," + At(silent) + ",intranetIp 10.0.0.1:9"}) {
    EXPECT_EQ(NextStatus(transport), expected);
  }
  // Makes room for a caller again. A socket left open after its 100 ms would get through when the
  // system repeats the call, so the wait is longer than that second.
  silent.Accept();
  EXPECT_FALSE(silent.HasCaller(1300)) << "an open socket repeats its call after a second";
  EXPECT_FALSE(transport.GetSocketStatus());
}

TEST_F(Socket, OnlyAnHttp10AnswerOpensTheTunnel) {
  transport.SetProxyServerInfo({{kLoopback, 0, peer.Port()}}, "", 0);
  const std::pair<std::string, std::string> cases[] = {
      {"1.0", "socketLinkSuccess " + At(peer) + ",Proxy Mode=True"},
      {"1.1", "socketNotLink SocketDispatcher Proxy connect fail," + At(peer) + ",intranetIp 10.0.0.1:9"}};
  for (const auto& [version, expected] : cases) {
    // 70000 is above the highest port, 65535, so the direct way fails and the proxy is used. The
    // tunnel is requested for the intranet address, not for the one given first.
    transport.ChangeConnect(kLoopback, 70000, "10.0.0.1", 9);
    EXPECT_THAT(NextStatus(transport), StartsWith("socketNormal "));
    // Nothing is lost here: the peer has not answered yet, so the status this test is after cannot
    // have been queued.
    transport.CleanAllMsg();
    EXPECT_EQ(peer.AcceptRequest(), "CONNECT 10.0.0.1:9 HTTP/1.1\r\n\r\n");
    peer.Write("HTTP/" + version + " 200 Connection established\r\n\r\n");
    EXPECT_EQ(NextStatus(transport), expected);
  }
}

TEST(ProxyAnswer, EndsAtItsEmptyLineWhereverTheReadsCutIt) {
  const std::string head = "HTTP/1.0 200 Connection established\r\nProxy-agent: raw\r\n\r\n", rest = Frame(5);
  const std::string answer = head + rest;
  for (size_t cut = 0; cut <= answer.size(); ++cut) {
    SCOPED_TRACE(cut);
    ProxyReply reply;
    // Once the first push holds the whole head, the reply is complete and gets no second push. Its
    // rest is then only what that push brought beyond the head.
    const bool endsInFirst = cut >= head.size();
    EXPECT_EQ(reply.Push(AsBytes(answer).first(cut)),
              endsInFirst ? ProxyReply::Progress::Complete : ProxyReply::Progress::Incomplete);
    if (!endsInFirst) EXPECT_EQ(reply.Push(AsBytes(answer).subspan(cut)), ProxyReply::Progress::Complete);
    EXPECT_EQ(AsText(reply.Head()), head);
    EXPECT_EQ(AsText(reply.Rest()), answer.substr(head.size(), endsInFirst ? cut - head.size() : std::string::npos));
  }
}

TEST(ProxyAnswer, IsNoAnswerWhenItsHeadOutgrowsTheLimit) {
  const std::string start = "HTTP/1.0 200 Connection established\r\nX: ";
  // Leaves exactly four bytes for the closing line breaks, so the first answer is as long as the
  // limit. One byte more is too long even though it ends properly. Without an end, reaching the
  // limit is already too long, and one byte less is still open.
  const std::string filler(ProxyReply::kLongest - start.size() - 4, 'a');
  const std::pair<std::string, ProxyReply::Progress> cases[] = {
      {start + filler + "\r\n\r\n", ProxyReply::Progress::Complete},
      {start + filler + "a\r\n\r\n", ProxyReply::Progress::TooLong},
      {start + filler + "aaaa", ProxyReply::Progress::TooLong},
      {start + filler + "aaa", ProxyReply::Progress::Incomplete}};
  for (const auto& [answer, expected] : cases) {
    ProxyReply reply;
    EXPECT_EQ(reply.Push(AsBytes(answer)), expected) << answer.size();
  }
}

TEST_F(Socket, TheProxysAnswerIsReadToItsEmptyLineAndWhatFollowsIsFrames) {
  transport.SetProxyServerInfo({{kLoopback, 0, peer.Port()}}, "10.0.0.1", 9);
  // True while the peer has answered nothing yet: it means that the proxy was reached. Whether the
  // tunnel opened is told later by a status.
  EXPECT_TRUE(transport.Connect(kLoopback, 70000));
  EXPECT_THAT(TakeLogged(LogLevel::Warning), Contains("SocketDispatcher Connect()70000 is no port"));
  EXPECT_EQ(peer.AcceptRequest(), "CONNECT 10.0.0.1:9 HTTP/1.1\r\n\r\n");
  peer.Write("HTTP/1.0 200 Connection established\r\n");
  // The end of the head and a first frame go out in one write, so bytes read past the empty line
  // must be passed on to the frame reader.
  peer.Write("Proxy-agent: raw\r\n\r\n" + Frame(5));
  EXPECT_THAT(NextStatus(transport), StartsWith("socketProxy "));
  EXPECT_EQ(NextStatus(transport), "socketLinkSuccess " + At(peer) + ",Proxy Mode=True");
  EXPECT_EQ(NextMsg(transport).iMsgType, 5);
  EXPECT_TRUE(transport.IsConnect());
}

// Even one that begins with the line of a success.
TEST_F(Socket, AProxysAnswerWithNoEndIsAFailureThatSaysSo) {
  transport.SetProxyServerInfo({{kLoopback, 0, peer.Port()}}, "10.0.0.1", 9);
  EXPECT_TRUE(transport.Connect(kLoopback, 70000));
  EXPECT_EQ(peer.AcceptRequest(), "CONNECT 10.0.0.1:9 HTTP/1.1\r\n\r\n");
  peer.Write("HTTP/1.0 200 Connection established\r\nX: " + std::string(ProxyReply::kLongest, 'a'));
  EXPECT_THAT(NextStatus(transport), StartsWith("socketProxy "));
  EXPECT_EQ(NextStatus(transport),
            "socketNotLink SocketDispatcher Proxy connect fail," + At(peer) + ",intranetIp 10.0.0.1:9");
  // The reader's line reaches the log on the main thread, at a frame.
  std::vector<std::string> errors;
  EXPECT_TRUE(AwaitOutside([&] {
    // Taking the log empties it, so the lines are gathered over the polls and the wanted one
    // cannot be lost between two of them.
    std::ranges::move(TakeLogged(LogLevel::Error), std::back_inserter(errors));
    return std::ranges::count(errors, "SocketDispatcher the proxy's answer has not ended in 16384 bytes") == 1;
  }));
  EXPECT_FALSE(transport.GetSocketStatus());
}

// A proxy that refuses the tunnel and then resets the link: after the refusal nothing reads the link any more, so the
// reset is first met when the link is closed, and shutting the socket down fails. Either way of closing says so.
TEST_F(Socket, ClosingALinkThatWasResetUnheardLogsWhyTheShutDownFailed) {
  const std::pair<std::function<void()>, std::pair<LogLevel, const char*>> closers[] = {
      {[&] { transport.Close(); }, {LogLevel::Warning, "SocketDispatcher Close()"}},
      {[&] { transport.CloseDirectly(); }, {LogLevel::Error, "CloseDirectly Exception : "}}};
  transport.SetProxyServerInfo({{kLoopback, 0, peer.Port()}}, "10.0.0.1", 9);
  for (const auto& [close, logged] : closers) {
    const auto& [level, line] = logged;
    transport.ChangeConnect(kLoopback, 70000, "10.0.0.1", 9);
    EXPECT_THAT(NextStatus(transport), StartsWith("socketNormal "));
    transport.CleanAllMsg();
    EXPECT_EQ(peer.AcceptRequest(), "CONNECT 10.0.0.1:9 HTTP/1.1\r\n\r\n");
    // Looked up by the port the caller came from, because the transport does not hand out its
    // descriptor.
    const int own = OwnSocketOnPort(peer.CallerPort());
    ASSERT_GE(own, 0);
    peer.Write("HTTP/1.0 403 Forbidden\r\n\r\n");
    EXPECT_EQ(NextStatus(transport),
              "socketNotLink SocketDispatcher Proxy connect fail," + At(peer) + ",intranetIp 10.0.0.1:9");
    peer.Reset();
    // Closing before the reset has arrived would shut down a live connection and log nothing.
    ASSERT_TRUE(AwaitOutside([&] { return IsClosedUnderneath(own); }));
    // Drops what connecting has logged, so that only the line from closing is compared.
    TakeLogged(level);
    close();
    EXPECT_THAT(TakeLogged(level), ElementsAre(std::string(line) + "Transport endpoint is not connected"));
  }
}

TEST_F(Socket, WithTheServerRefusingTheLinkComesUpThroughTinyproxy) {
  standins::GameServer& game = Echoing(StartServers().game);
  // The public port turns the transport away, so the connection has to go through the proxy to the
  // intranet port.
  game.SetFaults({.refuse = true, .split = true});
  const Tinyproxy proxy(folder.Path());
  ASSERT_TRUE(AwaitOutside([&] { return proxy.IsListening(); }));

  transport.SetProxyServerInfo({{kLoopback, 0, proxy.Port()}}, kLoopback, game.IntranetPort());
  ASSERT_TRUE(transport.Connect(kLoopback, game.Port()));
  EXPECT_THAT(NextStatus(transport), StartsWith("socketProxy "));
  // The address in the status is the proxy's, since that is where the socket is connected.
  ASSERT_EQ(NextStatus(transport), fmt::format("socketLinkSuccess 127.0.0.1:{},Proxy Mode=True", proxy.Port()));
  transport.SendMsg(MsgHeadDef{}, 7);
  EXPECT_EQ(NextMsg(transport).iMsgType, 8);
}

TEST_F(Socket, TheAddressHookChoosesTheAddressAndMustNameAFamily) {
  // An answer has the form address&family. The loopback address comes back without a family, so
  // connecting fails although the peer is listening there.
  SocketDispatcher2::GetIpAddrInfo() = [](const std::string& host) { return host == "game" ? "localhost&ipv4" : host; };
  EXPECT_FALSE(transport.Connect(kLoopback, peer.Port()));
  EXPECT_TRUE(transport.Connect("game", peer.Port()));
}

TEST_F(Socket, TheStandInsFaultsBreakTheLink) {
  standins::GameServer& game = Echoing(StartServers().game);
  for (const standins::GameFaults faults : {standins::GameFaults{.drop = true}, {.junk = true}}) {
    game.SetFaults({.refuse = true});
    game.SetFaults(faults);
    transport.ChangeConnect(kLoopback, game.Port(), "", 0);
    transport.CleanAllMsg();
    transport.SendMsg(MsgHeadDef{}, 7);
    EXPECT_THAT(NextStatus(transport), StartsWith("socketNotLink SocketDispatcher Exception close"));
  }
  // Both messages reached the server, so each link broke after the send and not before it.
  EXPECT_EQ(game.Received(7), 2);
}

TEST_F(Socket, TheStandInHoldsWhatComesDuringAStallUntilItEnds) {
  standins::GameServer& game = Echoing(StartServers().game);
  game.SetFaults({.stall = true});
  transport.Connect(kLoopback, game.Port());
  transport.CleanAllMsg();
  transport.SendMsg(MsgHeadDef{}, 7);
  // Makes sure the message arrived during the stall; the echo below then comes from what was held.
  ASSERT_TRUE(AwaitOutside([&] { return game.Received(7) == 1; }));
  game.SetFaults({});
  EXPECT_EQ(NextMsg(transport).iMsgType, 8);
}

TEST_F(Socket, TheStandInClosesOnJunkAndKeepsTimeByTheTestClock) {
  standins::Servers& servers = StartServers();
  // The timer and the count are kept by servers, so they outlive the handlers that refer to them.
  standins::Timer& timer = servers.Shared<standins::Timer>();
  int& closed = servers.Shared<int>();
  servers.game.OnClosed([&](standins::Link&) { ++closed; });
  servers.game.On(7, [&](standins::Link& link, ByteView) {
    // The link is captured as a shared pointer so that it still exists when the timer fires.
    timer = servers.loop.After(30, [link = link.shared_from_this()] {
      link->Send(9, MsgHeadDef{});
      link->Close();
    });
  });
  TcpConnection vandal;
  vandal.Connect({kLoopback}, servers.game.Port(), 5s);
  vandal.Send(AsBytes("GET / HTTP/1.1"));
  Bytes buffer(1);
  // Zero bytes received means that the server closed the connection, as the text does not begin
  // like a frame.
  EXPECT_EQ(vandal.Receive(buffer), 0u);

  transport.Connect(kLoopback, servers.game.Port());
  transport.SendMsg(MsgHeadDef{}, 7);
  ASSERT_TRUE(AwaitOutside([&] { return servers.game.Received(7) == 1; }));
  EXPECT_FALSE(transport.GetMsg());
  // The reply was due after 30 on the test clock, which stands still until this call; before it no
  // message may come.
  Clock::Advance(30);
  EXPECT_EQ(NextMsg(transport).iMsgType, 9);
  // The count changes on the servers' loop, so it is read there too. The two are the vandal's
  // connection and the one closed by the timer.
  EXPECT_TRUE(AwaitOutside([&] { return servers.loop.Call([&] { return closed; }) == 2; }));
}

}  // namespace
}  // namespace net
