#include "framework/state/globe_data.h"

#include "engine/core/random.h"
#include "engine/core/text/date_time.h"
#include "engine/core/text/parse.h"
#include "framework/config/game_define.h"
#include "net/util/tools.h"

namespace framework {
namespace {

constexpr int kHoursInDay = 24;

bool IsOpenAt(const net::HttpServerInfo& server, DateTime localTime) {
  if (server.iLongTime == kHoursInDay) return true;
  const int hour = localTime.Parts().hour;
  const int64_t closes = int64_t{server.iBeginTime} + server.iLongTime;
  if (closes <= kHoursInDay) return server.iBeginTime <= hour && hour < closes;
  return hour >= server.iBeginTime || hour < closes - kHoursInDay;
}

bool Admits(const net::HttpRoomTypeInfo& room, int64_t money) {
  const auto least = RequireNumber<int64_t>(room.szMinMoneyLimit);
  const auto limit = RequireNumber<int64_t>(room.szMaxMoneyLimit);
  return least <= money && money < limit;
}

}  // namespace

void ServerConfig::Take(const net::GameConfResDef& answer) {
  static_cast<net::GameConfResDef&>(*this) = answer;
  iIfGetGameConfig = 1;
  iGameConfFlagOne = answer.iFlagOne;
  iFBLoginBtnIcoShow /= 1'000'000;
}

void GlobeData::SetOrbelUserLoginData(OrbelUserLoginDataDef record) {
  if (record.szDeviceUID.empty()) record.szDeviceUID = "null";
  m_pOrbelUserLoginData = std::move(record);
}

OrbelBackCocosDataDef GlobeData::GetOrbelBackCocosData() const {
  const OrbelUserLoginDataDef& start = m_pOrbelUserLoginData;
  return {.iUserID = start.iUserID,
          .fNowExp = static_cast<float>(start.fNowExp),
          .liMoney = start.liMoney,
          .liYBNum = start.liYBNum,
          .iGemValue = start.iGemValue,
          .iTotalInfullNum = start.iTotalInfullNum,
          .iActiCoin = start.iActiCoin,
          .iRemainReliefTimes = start.iRemainReliefTimes};
}

bool GlobeData::IsFdGame() const { return GameDefine::IsFdGame(m_pOrbelUserLoginData.iGameID); }

void GlobeData::SetServerConfig(const OrbelUserLoginDataDef& record) {
  m_pServerConfig.iClientResVersion = record.iClientResVersion;
}

void GlobeData::SetEnterServerInfo(const OrbelUserLoginDataDef& record) {
  m_pEnterServerInfo.iGameID = record.iGameID;
  m_pEnterServerInfo.iServerIP = record.iServerIP;
  m_pEnterServerInfo.iServerPort = record.iServerPort;
  m_pEnterServerInfo.iServerIP2 = record.iServerIP2;
  m_pEnterServerInfo.iServerPort2 = record.iServerPort2;
  m_bBlockServerID = record.iEnterBolckServerID;
}

void GlobeData::SetEnterServerInfo(const net::HttpServerInfo& server) {
  m_pEnterServerInfo = server;
  ClearBlockServerID();
}

void GlobeData::Clear() {
  ClearServerInfo();
  ClearRoomTypeInfo();
  ClearProxyInfo();
}

void GlobeData::AddProxyInfo(const net::HttpProxyInfoDef& proxy) {
  m_vcProxyInfo.push_back({net::Tools::GetStrIP(proxy.iProxyIP), proxy.iProxyIP, proxy.iProxyPort});
}

void GlobeData::AddProxyInfo(const OrbelUserLoginDataDef& record) {
  AddProxyInfo(net::HttpProxyInfoDef{record.iProxyServerIP, record.iProxyServerPort});
}

void GlobeData::SetProxyState(const std::string& address, int state) {
  for (net::ProxyInfo& proxy : m_vcProxyInfo) {
    if (fmt::format("{}:{}", proxy.szProxyIp, proxy.iProxyPort) == address) proxy.iState = state;
  }
}

std::vector<net::ProxyInfo> GlobeData::GetProxyInfo() const {
  std::vector<net::ProxyInfo> usable = m_vcProxyInfo;
  std::erase_if(usable, [](const net::ProxyInfo& proxy) { return proxy.iState == kProxyUnreachable; });
  return usable;
}

std::optional<std::vector<int32_t>> GlobeData::GetNotConnectProxyIP() const {
  std::vector<int32_t> addresses;
  for (const net::ProxyInfo& proxy : m_vcProxyInfo) {
    if (proxy.iState == kProxyUnreachable) addresses.push_back(proxy.iProxyIp);
  }
  return addresses.empty() ? std::nullopt : std::optional(addresses);
}

void GlobeData::GetOneGameRoomInfo(int gameId, std::vector<net::HttpRoomTypeInfo>& roomTypes,
                                   std::vector<net::HttpServerInfo>& servers) const {
  if (m_vcRoomTypeInfo.empty() || m_vcServerInfo.empty()) return;
  const auto isOfGame = [gameId](const auto& entry) { return entry.iGameID == gameId; };
  std::ranges::copy_if(m_vcRoomTypeInfo, std::back_inserter(roomTypes), isOfGame);
  std::ranges::copy_if(m_vcServerInfo, std::back_inserter(servers), isOfGame);
}

net::HttpServerInfo GlobeData::FindCanPlayServerInfo(int gameId, int64_t money) const {
  std::vector<net::HttpRoomTypeInfo> roomTypes;
  std::vector<net::HttpServerInfo> servers, candidates;
  GetOneGameRoomInfo(gameId, roomTypes, servers);
  std::ranges::stable_sort(roomTypes, {}, &net::HttpRoomTypeInfo::iBasePoint);
  for (const net::HttpRoomTypeInfo& room : roomTypes) {
    if (!Admits(room, money)) continue;
    for (const net::HttpServerInfo& server : servers) {
      if (server.iRoomID == room.iRoomID && CheckRoomTime(server)) candidates.push_back(server);
    }
  }
  return candidates.empty() ? net::HttpServerInfo{} : candidates[Random::Int(0, static_cast<int>(candidates.size()))];
}

std::vector<RoomItemInfo> GlobeData::FindAllRoomInfo(int gameId, int size) const {
  std::vector<net::HttpRoomTypeInfo> roomTypes;
  std::vector<net::HttpServerInfo> servers;
  GetOneGameRoomInfo(gameId, roomTypes, servers);
  std::vector<RoomItemInfo> rooms;
  for (const net::HttpServerInfo& server : servers) {
    const auto room = std::ranges::find(roomTypes, server.iRoomID, &net::HttpRoomTypeInfo::iRoomID);
    if (room != roomTypes.end()) rooms.push_back({server.iGameID, room->iBasePoint, *room, server});
  }
  while (!rooms.empty() && std::ssize(rooms) < size) rooms.push_back(rooms.back());
  return rooms;
}

bool GlobeData::CheckRoomTime(const net::HttpServerInfo& server) { return IsOpenAt(server, DateTime::LocalNow()); }

bool GlobeData::IsRoomTimeAvailable(const RoomItemInfo& entry, int64_t serverTime) {
  return IsOpenAt(entry.pHttpServerInfo, DateTime::FromUnixSeconds(serverTime).ToLocal());
}

void GlobeData::Describe(Type<GlobeData>& type) {
  type.Static("GetInstance", GetInstance)
      .Property("IsFdGame", &GlobeData::IsFdGame)
      .Method("GetOrbelUserLoginData", &GlobeData::GetOrbelUserLoginData)
      .Method("SetOrbelUserLoginData", &GlobeData::SetOrbelUserLoginData)
      .Method("GetOrbelBackCocosData", &GlobeData::GetOrbelBackCocosData)
      .Method("GetBlockServerID", &GlobeData::GetBlockServerID, {false});
}

}  // namespace framework
