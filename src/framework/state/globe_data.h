// What all scenes share: the host's start record, the server to enter, and what the login server has sent.
#pragma once

#include "framework/host/host_records.h"
#include "framework/prelude.h"
#include "net/login/data_records.h"
#include "net/transport/dispatcher.h"

namespace framework {

struct ResourceConfig {
  std::vector<std::string> lisCatalogLabels;
  std::string strLoadingScene;  ///< The game scene's address.
};

struct CheckVersionUpdate {
  std::string szNowVersionNum;
  std::string szNowVersionNumLast;
  int32_t iUpdateLev = 0;
  std::string strUpdateMsg;
  std::string strUpdateUrl;
};

/// The login server's configuration of the client.
struct ServerConfig : net::GameConfResDef {
  /// Takes the answer, with `iFBLoginBtnIcoShow` in millions.
  void Take(const net::GameConfResDef& answer);

  int32_t iIfGetGameConfig = 0;  ///< 1 once the answer has come.
  int32_t iGameConfFlagOne = 0;
};

/// One entry of a lobby's room list.
struct RoomItemInfo {
  int32_t iGameID = 0;
  int32_t iOrderValue = 0;  ///< The room's base stake.
  net::HttpRoomTypeInfo pHttpRoomTypeInfo;
  net::HttpServerInfo pHttpServerInfo;
};

class GlobeData : public Object {
 public:
  static constexpr int kProxyUnreachable = 2;

  static GlobeData& GetInstance() { return Service<GlobeData>(); }

  // The start record and the server's settings

  /// An empty device id becomes "null".
  void SetOrbelUserLoginData(OrbelUserLoginDataDef record);
  OrbelUserLoginDataDef& GetOrbelUserLoginData() { return m_pOrbelUserLoginData; }
  /// A return record with the balances that the start record brought.
  OrbelBackCocosDataDef GetOrbelBackCocosData() const;
  /// Whether the game is played in a private room.
  bool IsFdGame() const;
  void SetServerConfig(const OrbelUserLoginDataDef& record);
  ServerConfig& GetServerConfig() { return m_pServerConfig; }
  CheckVersionUpdate& GetCheckVersionUpdate() { return m_pCheckVersionUpdate; }

  // The server to enter, and the one in which the account is held

  void SetEnterServerInfo(const OrbelUserLoginDataDef& record);
  void SetEnterServerInfo(const net::HttpServerInfo& server);
  net::HttpServerInfo& GetEnterServerInfo() { return m_pEnterServerInfo; }
  void SetBlockServerID(int id) { m_bBlockServerID = id; }
  void ClearBlockServerID() { m_bBlockServerID = 0; }
  int GetBlockServerID(bool clear = false) { return clear ? std::exchange(m_bBlockServerID, 0) : m_bBlockServerID; }

  // The lists

  void Clear();
  void ClearServerInfo() { m_vcServerInfo.clear(); }
  void ClearRoomTypeInfo() { m_vcRoomTypeInfo.clear(); }
  void ClearProxyInfo() { m_vcProxyInfo.clear(); }
  void AddServerInfo(const net::HttpServerInfo& server) { m_vcServerInfo.push_back(server); }
  void AddRoomTypeInfo(const net::HttpRoomTypeInfo& roomType) { m_vcRoomTypeInfo.push_back(roomType); }
  void AddProxyInfo(const net::HttpProxyInfoDef& proxy);
  void AddProxyInfo(const OrbelUserLoginDataDef& record);

  /// `address` is dotted, with a colon and the port.
  void SetProxyState(const std::string& address, int state);
  /// All but the unreachable ones.
  std::vector<net::ProxyInfo> GetProxyInfo() const;
  /// The addresses of the unreachable ones; never an empty list.
  std::optional<std::vector<int32_t>> GetNotConnectProxyIP() const;
  /// Whether a new list has to be fetched.
  bool IfGetProxyInfo() const { return GetProxyInfo().empty(); }

  // Rooms

  /// Appends the game's entries, unless either stored list is empty.
  void GetOneGameRoomInfo(int gameId, std::vector<net::HttpRoomTypeInfo>& roomTypes,
                          std::vector<net::HttpServerInfo>& servers) const;
  /// Any open server whose room admits that much money; one with game id 0 when there is none. Throws FormatError for
  /// a limit that is no number.
  net::HttpServerInfo FindCanPlayServerInfo(int gameId, int64_t money) const;
  /// An entry for each server that has a room type. The last one is repeated until there are `size`.
  std::vector<RoomItemInfo> FindAllRoomInfo(int gameId, int size) const;
  /// Whether it is open now, by the device's clock.
  static bool CheckRoomTime(const net::HttpServerInfo& server);
  /// The same at `serverTime` seconds since 1970, in the device's time zone.
  static bool IsRoomTimeAvailable(const RoomItemInfo& entry, int64_t serverTime);

  static bool GetUserInfoFlagOneBit(int32_t flags, int bitIndex) {
    return bitIndex >= 0 && bitIndex < 32 && (flags >> bitIndex & 1);
  }

  static void Describe(Type<GlobeData>& type);

  CheckVersionUpdate m_pCheckVersionUpdate;
  ServerConfig m_pServerConfig;
  net::HttpServerInfo m_pEnterServerInfo;
  int32_t m_bBlockServerID = 0;  ///< Sent once, with the next authentication.
  OrbelUserLoginDataDef m_pOrbelUserLoginData;
  std::vector<net::HttpServerInfo> m_vcServerInfo;
  std::vector<net::HttpRoomTypeInfo> m_vcRoomTypeInfo;
  std::vector<net::ProxyInfo> m_vcProxyInfo;
  ResourceConfig m_resourceConfig;
};

}  // namespace framework
