// The web server's shop: the catalogue, orders and their pages, and the receipt relay. No money is taken.
#pragma once

#include "standins/server/accounts.h"

namespace standins {

inline constexpr char kPackageId[] = "com.example.billiards";

struct ShopFaults {
  int orderResult = 0;  ///< Unless 0, every web order is refused with this result.
  int relayStatus = 0;  ///< Unless 0, the relay answers this HTTP status and credits nothing.
  bool delay = false;   ///< Every order is reported as not yet paid.
};

/// On the loop only, but for SetFaults.
class Shop {
 public:
  struct Product {
    int id, type, cost, amount;
    int webBonus;  ///< Percent.
  };

  explicit Shop(Servers& servers);

  void SetFaults(const ShopFaults& faults) {
    m_servers.loop.Call([&] { m_faults = faults; });
  }

 private:
  enum State { kUnpaid, kPaid, kDeclined };
  struct Order {
    Account* account;
    const Product* product;
    int method;
    State state = kUnpaid;

    int64_t Award() const;
  };

  /// Gives its number.
  std::string Open(Account& account, const Product& product, int method);
  Order* Find(const std::string& number, int method);
  /// Does nothing to an order that has been paid or declined.
  static void Pay(Order& order);
  std::string PageOf(const std::string& number) const;

  Bytes CreateOrder(const SignedRequest& request);
  Bytes ReportOrder(const SignedRequest& request);
  HttpReply TakeReceipt(const HttpRequest& request);
  HttpReply ShowOrderPage(const HttpRequest& request);
  HttpReply ShowRechargePage(const HttpRequest& request);

  Servers& m_servers;
  ShopFaults m_faults;
  std::map<std::string, Order> m_orders;
};

inline void AddShop(Servers& servers) { servers.Shared<Shop>(); }

}  // namespace standins
