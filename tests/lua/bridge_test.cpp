/*
 * Runs short Lua scripts against C++ classes that are registered for the purpose, and compares the
 * value, the error or the log that comes back. `DescribeDeck` offers one member for each kind of
 * binding, and the `Bridge` fixture registers the types and opens the state that `Run` uses. The
 * later tests also need the engine's frames, for routines resume there, while background work ends
 * on its own time.
 */
#include "engine/scene/layers.h"
#include "lua/bridge/lua_state.h"
#include "tests/packing/content_test.h"

namespace lua {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Suit { Clubs, Hearts };

struct Card {
  Suit suit = Suit::Clubs;
  int rank = 0;
};

struct Deck : Object {
  explicit Deck(int64_t id) : id(id) {}

  int64_t id;
  std::vector<Card> cards;
  std::function<int(int)> score;
  Event<int> Dealt;
};

// Has no members of its own, so that whatever a script reaches on it must come through
// `Base<Deck>`.
struct MarkedDeck : Deck {
  MarkedDeck() : Deck(-1) {}
};

// `Cut` shows that a reference parameter becomes a further result: for 12 it returns 52 - 12 = 40
// and sets `below` to 12. The two forms of `Kind` take the same count of arguments, so the type of
// the argument has to choose between them. `Shuffle` ends on another thread with 7 or with the
// error "dropped".
void DescribeDeck(Type<Deck>& type) {
  type.Constructor<int64_t>()
      .Field("id", &Deck::id)
      .Field("cards", &Deck::cards)
      .Field("score", &Deck::score)
      .Event("Dealt", &Deck::Dealt)
      .Method("Deal", [](Deck& self, int count) { self.Dealt.Raise(count); })
      .Method("Score", [](Deck& self, int rank) { return self.score(rank); })
      .Method("Cut", [](Deck&, int at, int& below) { return 52 - (below = at); })
      .Method("Kind", [](Deck&, int) { return "integer"; })
      .Method("Kind", [](Deck&, Vec3) { return "vector"; })
      .Static("Reversed", [](Bytes bytes) { return Bytes(bytes.rbegin(), bytes.rend()); })
      .Static("Shuffle",
              [](bool fail) { return RunInBackground([fail] { return fail ? throw Error("dropped") : 7; }); });
}

class Bridge : public support::ContentTest {
 protected:
  Bridge() {
    RegisterEnum<Suit>("Suit", {{"Clubs", Suit::Clubs}, {"Hearts", Suit::Hearts}});
    Register<Card>("Card", [](auto& type) { type.Field("suit", &Card::suit).Field("rank", &Card::rank); });
    Register<Deck>("Deck", DescribeDeck);
    Register<MarkedDeck>("MarkedDeck", [](Type<MarkedDeck>& type) { type.Base<Deck>().Constructor<>(); });
  }

  Value Run(std::string_view source) { return m_state->Run(source, "script"); }

  std::shared_ptr<LuaState> m_state = LuaState::Open();
};

TEST_F(Bridge, AScriptReachesAllThatAClassDescribes) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the id must cross as an integer.
  // `Cut` gives 40 and 12, hence 40 * 100 + 12 = 4012. `Reversed` has a zero byte inside, so its
  // expected text is built with a length. In the vector case the turned and doubled `forward` plus
  // (0, 1) has length squared 4 + 1 = 5; setting z to 0 drops what rounding left there.
  const std::pair<const char*, Value> cases[] = {
      {"return Deck(9007199254740993).id", int64_t{9007199254740993}},
      {"return MarkedDeck():Kind(1) .. MarkedDeck():Kind({1, 2, 3}) .. Deck(1):Kind(Vec2(1, 2))",
       "integervectorvector"},
      {"local above, below = Deck(1):Cut(12) return above * 100 + below", 4012},
      {"local d = Deck(1) d.cards = {{suit = 'Hearts', rank = 3}} return d.cards[1].suit == Suit.Hearts", true},
      {"return Deck.Reversed('a\\0b')", std::string("b\0a", 3)},
      {"local d, f = Deck(1), function(n) return n * 2 end d.score = f return d.score == f and d:Score(4)", 8},
      {"local d, n = Deck(1), 0 local function f(c) n = n + c end "
       "d.Dealt:Add(f) d:Deal(2) d.Dealt:Remove(f) d:Deal(5) return n",
       2},
      {"local o = SceneObject.Create('A') return rawequal(o, Scenes.Find('A')) and o:Add(Image) == o:Get('Graphic')",
       true},
      {"return tostring(SceneObject.Create('B'):AddTypeComponent(Text))", "Text"},
      {"local v = Quat.FromEuler({0, 90, 0}) * Vec3.forward * 2 + Vec3(0, 1) v.z = 0 return Math.Round(v:Dot(v))", 5},
      {"return Strings.Format('{0:N2} {1:yyyy}', 1234.5, DateTime.UtcNow())", "1,234.50 2023"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(Run(source), expected) << source;
}

TEST_F(Bridge, AMistakeIsAnErrorThatNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nDeck(1):Deal('many')", "script:2: Deck.Deal cannot be called with (a text)"},
      {"Deck(1).Deal(3)", "call it with a colon"},
      {"Deck(1).Deal(SceneObject.Create('A'), 3)", "expected"},
      {"Deck(1).colour = 1", "script:1: Deck has no field \"colour\""},
      {"return Deck(1).colour", "has no member"},
      {"Deck(1).cards = {{suit = 'Cups'}}", "no value \"Cups\""},
      {"local o = SceneObject.Create('A') o:DestroyNow() assert(o.IsDestroy) o.name = 'B'", "has been destroyed"},
      {"local d = Deck(1) d.score = function(n) return d:Score(n) end d:Score(1)", "stack overflow"},
      {"local p = {} p.arrObj = {p} ClassLuaParam().arrObj = {p}", "nested too deeply"},
      {"assert(load(string.dump(function() end)))", "binary chunk"},
      {"error({})", "table"},
      {"getmetatable(Types).__index(1, 'Deck')", "table expected"},
      {"return Vec3(1, 2, 3) + {}", "number expected"},
  };
  for (const auto& [source, message] : cases) {
    EXPECT_THAT([&] { Run(source); }, testing::ThrowsMessage<LuaError>(HasSubstr(message))) << source;
  }
  // The same state still runs scripts after all those errors.
  EXPECT_EQ(Run("return 1"), Value(1));
}

TEST_F(Bridge, AFunctionRunsAsARoutineAndGetsTheOutcomeOfWhatItWaitsFor) {
  Run(R"(
    local wait = coroutine.yield
    notes = {}
    SceneObject.Create('A'):Add(TestLoad):StartRoutine(function()
      notes[1] = wait(Deck.Shuffle(false))
      notes[2] = select(2, wait(Deck.Shuffle(true)))
      wait(0.5)
      wait(Tween.Scale(Scenes.Find('A'), 2, 0.5))
      wait(Wait.Until(function() return go end))
      error('the end')
    end))");
  const auto notes = FromValue<std::shared_ptr<LuaTable>>(Run("return notes"));
  // The shuffles end on the pool, in real time, so a fixed number of frames could be too few.
  ASSERT_TRUE(AwaitOutside([&] { return !notes->Get(2).IsNil(); }));
  EXPECT_EQ(notes->Get(1), Value(7));
  EXPECT_EQ(notes->Get(2), Value("dropped"));

  // Two seconds cover the wait of 0.5 and the tween of 0.5; the routine then stays at `Wait.Until`
  // until `go` is set.
  RunFor(2);
  EXPECT_EQ(Scenes::Find("A")->LocalScale().x, 2);
  Run("go = true");
  RunFrame();
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre(HasSubstr("script:10: the end")));
}

TEST_F(Bridge, WhatAClosedStateLeftBehindDoesNothing) {
  // The routine and the handler both raise an error if they ever run again, and both are still
  // pending when the state goes.
  const auto deck = FromValue<std::shared_ptr<Deck>>(Run(R"(
    SceneObject.Create('A'):Add(TestLoad):StartRoutine(function() coroutine.yield() error('resumed') end)
    local deck = Deck(1)
    deck.Dealt:Add(function() error('called') end)
    return deck)"));
  const auto globals = m_state->Globals();
  m_state.reset();
  deck->Dealt.Raise(1);
  RunFrames(2);
  EXPECT_TRUE(globals->Get("print").IsNil());
  // The closed state has let go of the deck, so the test's own pointer is the last one.
  EXPECT_EQ(deck.use_count(), 1);
}

TEST_F(Bridge, ALayerMaskHasTheBitOfTheNamedLayer) {
  Layers::SetName(8, "Table");
  Layers::SetName(21, "Table");  // A name belongs to one layer at a time.
  Layers::SetName(8, "Felt");
  // The mask is 1 shifted by the layer's number: "UI" is layer 5 and gives 32, "Felt" is layer 8
  // and gives 256. "Table" moved from 8 to 21 before 8 was renamed, so it gives 1 << 21. A name
  // that no layer has gives INT32_MIN.
  const std::pair<const char*, int64_t> cases[] = {
      {"Default", 1}, {"UI", 32}, {"Felt", 256}, {"Table", 1 << 21}, {"Nothing", INT32_MIN}, {"", INT32_MIN}};
  for (const auto& [name, mask] : cases) {
    EXPECT_EQ(Run(fmt::format("return MonoExtension.NameToLayerMask('{}')", name)), Value(mask)) << name;
  }
  EXPECT_EQ(Layers::LayerToName(8), "Felt");
  // Layers run from 0 to 31, one for each bit of the mask.
  EXPECT_THROW(Layers::SetName(32, "Beyond"), Error);
}

}  // namespace
}  // namespace lua
