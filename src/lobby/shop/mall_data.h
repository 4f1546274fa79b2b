// The shop's catalogue, and the choice of how each pack is paid for.
#pragma once

#include "lobby/shop/shop_messages.h"

namespace lobby {

enum class ECurrencyType { Gold = 1, Diamond };

struct AwardInfo {
  int32_t prop_id = 0;
  int32_t prop_num = 0;
};

struct InfullAdditionInfo {
  int32_t addition = 0;  ///< Percent.
  int32_t method = 0;
};

struct ChargeAdditionRate {
  int32_t iChargeType = 0;
  int32_t iAdditionRate = 0;  ///< Percent.

  bool operator==(const ChargeAdditionRate&) const = default;
};

/// One pack.
struct MallItemInfo : Object {
  int32_t product_id = 0;
  int32_t cost = 0;
  int32_t original_cost = 0;
  int32_t product_type = 0;  ///< A BILLING_TYPE.
  std::vector<AwardInfo> awards;
  std::vector<int32_t> method_codes;
  std::vector<InfullAdditionInfo> method_with_addition;

  int32_t Amount() const { return awards.empty() ? 1 : awards.front().prop_num; }
  bool IsDiamonds() const { return product_type == BILLING_TYPE::DIAMOND; }
  std::shared_ptr<MallItemInfo> Clone() const;

  /// Each member by name; one that is missing or of another kind takes its default.
  static std::shared_ptr<MallItemInfo> Read(const Value& json);
  static void Describe(Type<MallItemInfo>& type);
};
using Pack = std::shared_ptr<MallItemInfo>;

class MallData : public Object {
 public:
  using Catalogue = std::map<ECurrencyType, std::vector<Pack>>;

  static constexpr char kMallWindow[] = "Common/Prefabs/UIMall/UIMallWindow";
  static constexpr char kDetailsWindow[] = "Common/Prefabs/UIMall/UIOrderDetailsWindow";
  static constexpr char kPromptWindow[] = "Common/Prefabs/UIMall/UIOrderPromptWindow";

  static MallData& Get() { return Service<MallData>(); }

  std::string mStrFrom = "orbel_mall";  ///< The source that every order names.
  Value tJumpRefuelInfo;                ///< The web order whose page the player is at, or nil.

  /// Any answer replaces the catalogue and publishes KeyGetMallData. No answer is told in a box, unless `bSilence`.
  void GetMallConfigInfo(bool bSilence);
  /// None before the first answer.
  const std::optional<Catalogue>& GetAllMallItemInfo() const { return mAllMallItemIOnfo; }
  std::vector<Pack> GetMallItemsByType(ECurrencyType currency) const;
  /// Null when there is none.
  Pack GetMallItemInfo(ECurrencyType currency, int itemIndex) const;

  void SetCurrencyType(ECurrencyType currency) { mCurrencyType = currency; }
  ECurrencyType GetCurrencyType() const { return mCurrencyType; }

  int32_t GetPlatformChargeType() const;
  /// Also sorts the pack's methods, best bonus first.
  void InitProductChargeMethodByProductInfo(MallItemInfo& item);
  /// With `bGWCharge`, a store agent too prefers the web. A product keeps the bonuses that it was first seen with.
  ChargeAdditionRate GetProductChargeMethod(MallItemInfo& item, bool bGWCharge);
  int32_t GetProductAddAddtionRate(MallItemInfo& item) { return GetProductChargeMethod(item, false).iAdditionRate; }

  void ShowMallWindow(std::string strFrom);
  bool IsMallActive() const;
  /// `useStore` is called if the server sends the purchase there.
  void ShowOrderDetailsWindow(Value parameters, std::function<void()> useStore);
  void ShowOrderPromptWindow();

  static void Describe(Type<MallData>& type);

 private:
  std::optional<Catalogue> mAllMallItemIOnfo;
  ECurrencyType mCurrencyType = ECurrencyType::Gold;
  std::map<int32_t, std::map<int32_t, ChargeAdditionRate>> mProductChargeMethod;  ///< By product, then by method.
};

}  // namespace lobby
