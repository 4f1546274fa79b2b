/*
 * Registers small C++ types and then drives them by name, with arguments held as Value, the way a
 * caller without their headers would. Purse describes its members once and the tests reach them
 * through a derived object or through its TypeInfo. The last tests cover JSON text and the bounds
 * of ByteReader.
 */
#include <gmock/gmock.h>

#include "engine/core/types/json.h"
#include "engine/core/types/type.h"

namespace engine {
namespace {

struct Purse : Object {
  explicit Purse(int64_t coins = 0) : coins(coins) {}

  bool Spend(int price, int64_t& left) {
    const bool enough = price <= coins;
    // The reference parameter comes back to a caller by name as an out value. It is set whether or
    // not the price was paid.
    left = coins -= enough ? price : 0;
    return enough;
  }

  int64_t coins;
  std::function<int(int)> tax;
  Event<int> Changed;

  static void Describe(Type<Purse>& type) {
    // The values in braces are defaults for trailing arguments: a Purse made without any gets 100
    // coins, and Length adds 1. The Kind overloads differ only in what they take, and the one with
    // Rest gathers whatever follows its first argument.
    type.Constructor<int64_t>({100})
        .Field("coins", &Purse::coins)
        .Field("tax", &Purse::tax)
        .Event("Changed", &Purse::Changed)
        .Method("Spend", &Purse::Spend)
        .Method("Kind", [](Purse&, int) { return "integer"; })
        .Method("Kind", [](Purse&, double) { return "number"; })
        .Method("Kind", [](Purse&, std::string_view text) { return text; })
        .Method("Kind", [](Purse&, const Purse&, Rest rest) { return rest.values.size(); })
        .Static("Length", [](ByteView bytes, uint8_t extra) { return bytes.size() + extra; }, {1});
  }
};

struct Wallet : Purse {};
// This type is not registered, so a look-up has to fall back to Wallet, its nearest registered
// base.
struct Unregistered : Wallet {};

struct Counter : Callable {
  Value Call(Arguments arguments) override { return total += FromValue<int>(arguments[0]); }
  int total = 0;
};

class Registry : public testing::Test {
 protected:
  Registry() {
    Register<Purse>("Purse");
    RegisterDerived<Wallet, Purse>("Wallet");
  }
  Unregistered m_purse;
};

TEST_F(Registry, ChoosesTheOverloadThatFitsBest) {
  // In the last case the object takes the first parameter and 1, 2 and 3 go to Rest, hence the
  // answer 3.
  const std::pair<ValueList, Value> cases[] = {
      {{1}, "integer"}, {{1.5}, "number"}, {{"text"}, "text"}, {{&m_purse, 1, 2, 3}, 3}};
  for (const auto& [arguments, expected] : cases) EXPECT_EQ(CallByName(m_purse, "Kind", arguments), expected);
  // A bool matches no overload, although C++ itself would turn it into an int.
  EXPECT_THROW(CallByName(m_purse, "Kind", ValueList{true}), TypeError);
  EXPECT_THROW(CallByName(m_purse, "Missing"), TypeError);
  EXPECT_EQ(Types::Of(m_purse)->name, "Wallet");
}

TEST_F(Registry, HasConstructorsStaticsDefaultsAndOutValues) {
  const TypeInfo& type = *Types::Find("Purse");
  const Value made = type.constructors.Call(nullptr, {});
  ValueList outs;
  EXPECT_EQ(type.FindMethod("Spend")->Call(made.GetObject(), ValueList{30}, &outs), Value(true));
  // 100 coins from the default less the 30 spent.
  EXPECT_EQ(outs, ValueList{70});

  // The text is passed as its three bytes, and the default adds 1.
  EXPECT_EQ(type.FindMethod("Length")->Call(nullptr, ValueList{"abc"}), Value(4));
  // 256 does not fit the uint8_t parameter and must be refused, not wrapped to 0.
  EXPECT_THROW(type.FindMethod("Length")->Call(nullptr, ValueList{"abc", 256}), TypeError);
  EXPECT_THROW(type.FindMethod("Spend")->Call(nullptr, ValueList{1}), TypeError);

  // A double cannot hold this number exactly, so the value must stay an integer on its way.
  SetField(m_purse, "coins", INT64_MAX - 1);
  EXPECT_EQ(m_purse.coins, INT64_MAX - 1);
}

TEST_F(Registry, ACallbackKeepsItsIdentity) {
  const auto counter = std::make_shared<Counter>();
  SetField(m_purse, "tax", Callback(counter));
  EXPECT_EQ(m_purse.tax(2), 2);
  // Reading the field gives back the same callable, not a wrapper around the std::function.
  EXPECT_EQ(GetField(m_purse, "tax"), Value(Callback(counter)));

  Types::Of(m_purse)->FindEvent("Changed")->add(m_purse, &m_purse, counter);
  m_purse.Changed.Raise(3);
  m_purse.Changed.Remove(*counter);
  m_purse.Changed.Raise(4);
  // 2 from the tax call and 3 from the first event. The 4 was raised after the removal.
  EXPECT_EQ(counter->total, 5);
}

TEST(Json, KeepsOrderAndWholeNumbers) {
  // The number is 2^53 + 1, which a double would turn into one less. The keys are out of
  // alphabetical order so that sorting would show.
  const std::string text = R"({"z":9007199254740993,"a":[1.5,true,null,"é"]})";
  EXPECT_EQ(ToJson(ParseJson(text)), text);
}

TEST(Json, RefusesBadTextWithoutQuotingIt) {
  // An unfinished string, nesting deep enough to exhaust a recursive parser without a limit, a
  // number beyond the range of a double, and no text.
  for (const std::string& text :
       {std::string(R"({"token": "secret)"), std::string(100'000, '['), std::string("1e999"), std::string()}) {
    EXPECT_THAT([&] { ParseJson(text); },
                testing::ThrowsMessage<FormatError>(testing::Not(testing::HasSubstr("secret"))));
  }
}

TEST(ByteReader, RefusesToReadOrCountPastTheEnd) {
  const Bytes bytes{1, 2, 3, 4, 5};
  ByteReader reader(bytes);
  EXPECT_EQ(reader.Read<uint16_t>(), 0x0201);
  EXPECT_THROW(reader.Read<int32_t>(), FormatError);
  EXPECT_THROW(reader.Take(-1), FormatError);
  // Four times this count wraps around in 64 bits, so a check by plain multiplication could let it
  // through.
  EXPECT_THROW(reader.Require(INT64_MAX, 4), FormatError);
  // Three bytes are left, which also shows that the refused reads did not move the position.
  EXPECT_EQ(reader.Require(1, 3), 1u);
}

}  // namespace
}  // namespace engine
