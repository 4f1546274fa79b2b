/*
 * Steps the engine by hand through chosen stretches of time and compares what timers, delayed
 * components and the event bus did with exact expected results. The fixture hooks a timer callback
 * to one object and appends the id and remaining count of a firing to a shared list. A check
 * empties that list as it reads it, so the next one sees just the later firings. A hook run inside
 * the callback lets a test change timers while they are firing.
 */
#include "framework/timing/common_extensions.h"
#include "framework/timing/delays.h"
#include "framework/timing/event_aggregator.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Timing : public support::EngineTest {
 protected:
  Timing() {
    CommonExtensions::InitTimer_CallBack(m_object, m_object, [this](int id, int left) {
      m_fired.emplace_back(id, left);
      if (m_onFire) m_onFire();
    });
  }
  auto TakeFired() { return std::exchange(m_fired, {}); }

  Ref<SceneObject> m_object = SceneObject::Create("Panel");
  std::vector<std::pair<int, int>> m_fired;
  std::function<void()> m_onFire;
};

TEST_F(Timing, TimersFireInOrderOfTimeAndCountDown) {
  EXPECT_FALSE(CommonExtensions::SetTimer(m_object, 3, 0.00005f));
  CommonExtensions::SetTimer(m_object, 1, 0.11f);
  CommonExtensions::SetTimer(m_object, 2, 0.05f, 3);
  // The first frame after setting does not count, though 0.25 s would be long enough for both
  // timers.
  RunFrame(0.25);
  EXPECT_THAT(TakeFired(), IsEmpty());
  RunFrame(0.25);
  // Counted from this frame, timer 2 is due at 0.05, 0.10 and 0.15 s and timer 1 at 0.11 and 0.22
  // s, so one long frame fires them interleaved by due time. A timer without an end reports -1.
  EXPECT_THAT(TakeFired(), ElementsAre(Pair(2, 2), Pair(2, 1), Pair(1, -1), Pair(2, 0), Pair(1, -1)));
  RunFrame(0.09);  // With the 0.03 s left over.
  EXPECT_THAT(TakeFired(), ElementsAre(Pair(1, -1)));
  CommonExtensions::KillTimer(m_object, 1);
  RunFor(1);
  EXPECT_THAT(TakeFired(), IsEmpty());
}

TEST_F(Timing, ALongTimerStillCountsEveryStep) {
  CommonExtensions::SetTimer(m_object, 4, 3000, 1);
  const auto runFor = [this](double seconds) {
    // A quarter is exact in binary, so the sum does not drift: 2999.5 s are 11998 frames.
    for (double run = 0; run < seconds; run += 0.25) RunFrame(0.25);
  };
  runFor(2999.5);
  EXPECT_THAT(TakeFired(), IsEmpty());
  runFor(1);
  EXPECT_THAT(TakeFired(), ElementsAre(Pair(4, 0)));
}

TEST_F(Timing, ACallbackMayRestartAddOrEndTimers) {
  m_onFire = [this] {
    for (int id = 1; id < 50; ++id) CommonExtensions::SetTimer(m_object, id, id == 1 ? 0.1f : 9, 1);
  };
  m_onFire();
  RunFrame();
  // 0.3 s would hold three runs of timer 1, but a timer restarted in its own callback waits for a
  // later frame.
  RunFrame(0.3);
  EXPECT_THAT(TakeFired(), ElementsAre(Pair(1, 0)));
  // Switching the object off ends its timers; ids 2 to 49 would otherwise fire within the 10 s
  // that follow.
  m_onFire = [this] { m_object->SetActive(false); };
  RunFrame(0.3);
  m_object->SetActive(true);
  RunFor(10);
  EXPECT_THAT(TakeFired(), ElementsAre(Pair(1, 0)));
}

TEST_F(Timing, ObjectsAreRemovedLaterOrByComponent) {
  const auto plain = SceneObject::Create("Plain", m_object), marked = SceneObject::Create("Marked", m_object);
  marked->Add<DelayFunc>();
  SceneObject::Create("Grandchild", plain)->Add<DelayFunc>();
  // Reaches direct children that have the component. The grandchild has one too, but stays, since
  // its parent is not marked.
  CommonExtensions::RemoveAllChildren<DelayFunc>(m_object);
  CommonExtensions::AutoRemoveAfter(plain, 1);
  RunFor(0.9);
  EXPECT_FALSE(marked);
  EXPECT_EQ(plain->ChildCount(), 1);
  RunFor(0.2);
  EXPECT_FALSE(plain);
}

TEST_F(Timing, EveryShowingIsDelayed) {
  m_object->Add<Delay>()->delayTime = 2;
  for (int showing = 0; showing < 2; ++showing) {
    RunFor(1.9);
    EXPECT_FALSE(m_object->IsActive());
    RunFor(0.3);
    EXPECT_TRUE(m_object->IsActive());
    m_object->SetActive(false);
    m_object->SetActive(true);
  }
  m_object->Get<Delay>()->DestroyNow();

  const auto stopped = m_object->Add<util::Delay>();
  RunFrame();
  stopped->Stop();
  RunFor(2);
  EXPECT_FALSE(m_object->IsActive());
}

TEST_F(Timing, OnlyTheLastDelayedCallIsMade) {
  std::string calls;
  const auto delay = m_object->Add<DelayFunc>();
  delay->SetCallBack([&] { calls += "a"; }, 1);
  RunFor(0.5);
  delay->SetCallBack([&] { calls += "b"; }, 1);
  RunFor(0.9);
  // This is 1.4 s after the first call was set and 0.9 s after the second, so the first was
  // dropped, not postponed.
  EXPECT_EQ(calls, "");
  RunFor(0.2);
  EXPECT_EQ(calls, "b");
  EXPECT_TRUE(m_object && !delay);
}

TEST_F(Timing, TheBusCallsTheHandlersThatItHadWhenPublishing) {
  EventAggregator& bus = EventAggregator::Get();
  const auto other = SceneObject::Create("Other");
  std::string calls;
  bus.Subscrible("key", m_object, [&] {
    calls += "a";
    bus.UnSubscrible("key", other);
  });
  bus.Subscrible("key", other, [&] { calls += "b"; });
  // The first round still reaches b although a has just unsubscribed it; the second gives a alone,
  // and the third nothing, as the owner is destroyed.
  bus.Publish("key");
  bus.Publish("key");
  m_object->DestroyNow();
  bus.Publish("key");
  EXPECT_EQ(calls, "aba");
}

TEST_F(Timing, AKeyOfTheBusHasOneForm) {
  EventAggregator& bus = EventAggregator::Get();
  std::vector<bool> heard;
  bus.Subscrible<bool>("key", m_object, [&](bool focus) { heard.push_back(focus); });
  // The first subscription fixed the key's payload as bool. An int is dropped without a throw and
  // is not converted to true.
  bus.Publish("key", 1);
  bus.Publish("key", false);
  EXPECT_THROW(bus.Publish("key"), TypeError);
  EXPECT_THROW(bus.Subscrible("key", m_object, [] {}), TypeError);
  EXPECT_THROW(bus.UnSubscrible<int>("key", m_object), TypeError);
  EXPECT_THAT(heard, ElementsAre(false));
}

}  // namespace
}  // namespace framework
