// What the web, login and content clients take from a server's reply: the raw response of the plain client, the
// addresses that it is sent on to, the login server's Base64 reply with its rooms, and the web channel's coded reply
// with its JSON.
#include "engine/core/codec/encoding.h"
#include "engine/core/text/parse.h"
#include "engine/core/types/json.h"
#include "framework/state/globe_data.h"
#include "lobby/login_server.h"
#include "lobby/shop/mall_data.h"
#include "net/http/http_dispatcher.h"
#include "net/http/http_text.h"
#include "net/web/web_message.h"
#include "tests/fuzz/engine_fixture.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

namespace {

void ReadResponse(std::string_view received) {
  const net::HttpResponse response = net::ParseResponseHeader(received);
  if (const auto length = response.headers.find("content-length"); length != response.headers.end()) {
    FUZZ_CHECK(RequireNumber<int64_t>(length->second) == std::ssize(response.body));
  }
  if (const auto location = response.headers.find("location"); location != response.headers.end()) {
    net::HttpAddress::HostOf(location->second);
  }
}

void ReadAddress(std::string_view text) {
  const auto address = net::HttpAddress::Parse(text);
  if (!address) return;
  // The target goes into a request line as it is, so it must not be able to end that line.
  FUZZ_CHECK(address->target.starts_with('/'));
  FUZZ_CHECK(std::ranges::none_of(address->target, [](char c) { return static_cast<uint8_t>(c) <= ' '; }));
  FUZZ_CHECK(!address->host.empty() && address->host.find_first_of("\r\n /") == std::string::npos);
}

/// As the lobby reads the list of rooms and servers.
void ReadLoginReply(std::string_view text) {
  const Bytes reply = net::HttpDataPackDefault().UnPack(text);
  lobby::Answer answer(reply);
  if (answer.Failed()) return void(answer.ErrorText());
  lobby::StoreRooms(answer);
  for (const net::HttpRoomTypeInfo& room : framework::GlobeData::GetInstance().m_vcRoomTypeInfo) {
    fuzz::Refused([&] { lobby::MoneyLimits{room}; });
  }
}

void ReadWebReply(std::string_view text) {
  const Bytes reply = FromBase64(text);
  ByteReader stream(reply);
  const net::Common::CommonRes result = net::MsgTransferHelp::GetCommonRes(stream);
  if (result.iResult != 0) return;
  const Value json = net::MsgTransferHelp::GetJson(stream);
  for (const char* currency : {"1001", "1002"}) {
    if (const auto* packs = json[currency].If<ValueList>()) {
      for (const Value& pack : *packs) fuzz::Refused([&] { lobby::MallItemInfo::Read(pack); });
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::EngineFixture engine;
  fuzz::Quiet();
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  fuzz::Refused([&] {
    switch (data[0] % 4) {
      case 0:
        return ReadResponse(text);
      case 1:
        return ReadAddress(text);
      case 2:
        return ReadLoginReply(text);
      default:
        return ReadWebReply(text);
    }
  });
  return 0;
}
