// The channel to the web server, for shop orders and store configuration.
#pragma once

#include "net/web/web_message.h"

namespace net {

/// The web server's addresses, on the production host until Init finds the test profile.
class Server {
 public:
  static void Init();

  static std::string web_main_url();
  /// The recharge page.
  static std::string web_infull_url();
  /// The purchase-receipt relay.
  static std::string vac_url();
};

/// The instance created last is the channel. Requests run side by side, and end with the component.
class HttpHelper : public Component {
 public:
  /// `stream` stands after the status, and is null when the request failed. It lasts only for the call.
  using PostHandler = std::function<void(const Common::CommonRes& result, ByteReader* stream)>;

  /// Empty when there is none.
  static Ref<HttpHelper> Ins();

  /// The handler may be empty. It is never called inside these calls, nor once its owner is gone. Whatever goes wrong
  /// gives it CommonRes::kRequestFailed. Time-outs are in seconds.
  template <std::derived_from<WebMsgHead> Message>
  void Get(const Message& message, Owner owner, PostHandler handler, int timeOut) {
    Send([&] { return MsgTransferHelp::GetObjectBytes(message); }, {std::move(owner), std::move(handler)}, timeOut);
  }
  /// For an address whose reply is coded like that of a web message.
  void UrlGet(std::string address, Owner owner, PostHandler handler, int timeOut);
  /// Looks only at the HTTP status: 200 gives 0, any other CommonRes::kBadStatus. There is never a stream.
  void UrlGetUncode(std::string address, Owner owner, PostHandler handler, int timeOut);

  /// The signature and the serialized message, in Base64.
  static std::string OnDealParams(ByteView serialized);
  static std::string UrlEncode(std::string_view text);

 private:
  struct Caller {
    Owner owner;
    PostHandler handler;

    void Answer(const Common::CommonRes& result, ByteReader* stream = nullptr) const;
  };

  void OnCreate() override;
  void Send(const std::function<Bytes()>& serialize, Caller caller, int timeOut);
  static Routine FetchReply(std::string address, Caller caller, int timeOut);
  static Routine FetchStatus(std::string address, Caller caller, int timeOut);
};

}  // namespace net
