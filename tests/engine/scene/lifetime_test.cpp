/*
 * Pins down when callbacks, events, routines, timed calls and tasks run, and what becomes of them
 * when their owner goes or an error is thrown. Probes write each callback into a notebook kept by
 * the fixture, and Take() hands over the notes so far and empties it, so each check sees only what
 * is new. Workers count their steps to show how far a routine got. Errors thrown inside callbacks
 * are expected in the log, not in the test.
 */
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

/// Notes each callback, and runs what the test has hung on it.
struct Probe : Component {
  explicit Probe(Notes& notes) : notes(notes) {}

  void Note(const std::string& what) {
    // The hook runs before the note, so a hook that throws leaves no note. One that destroys the
    // object relies on it staying usable until the callback returns, since its name is read next.
    if (hooks.contains(what)) hooks[what]();
    notes.push_back(GetObject().Name() + what);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool) override { Note("focus"); }
  void OnPause(bool) override { Note("pause"); }
  void OnQuit() override { Note("quit"); }

  Notes& notes;
  std::map<std::string, std::function<void()>> hooks;
};

struct Worker : Component {
  // The half second passes in game time, which is 30 frames here.
  Routine Inner(bool fail) {
    co_await Seconds(0.5f);
    if (fail) throw Error("inner failed");
    ++steps;
  }
  Routine Outer(bool fail = false) {
    ++steps;
    co_await Inner(fail);
    co_await EndOfFrame();
    ++steps;
  }
  Routine Run(std::function<void()> action) {
    action();
    // Still runs when the action has just ended the owner, since a routine can only be dropped at
    // a wait.
    ++steps;
    co_await NextFrame();
    ++steps;
  }
  // The task is taken by value, so the waiting routine keeps it alive itself.
  Task<int> Double(Task<int> input) {
    const int value = co_await input;
    ++steps;
    co_return value * 2;
  }

  int steps = 0;
};

/// A base of its own, so that it outlasts the engine.
struct NoteBook {
  Notes m_notes;
  Notes Take() { return std::exchange(m_notes, {}); }
};

// NoteBook has to be the first base. Bases are destroyed in reverse, and the probes still write to
// m_notes while the engine shuts down.
class Lifetime : protected NoteBook, public support::EngineTest {
 protected:
  Ref<Probe> MakeProbe(std::string name = "", Ref<SceneObject> parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->Add<Probe>(m_notes);
  }
  static Ref<Worker> MakeWorker() { return SceneObject::Create("Worker")->Add<Worker>(); }
};

TEST_F(Lifetime, CallbacksComeInOrder) {
  const auto probe = MakeProbe();
  EXPECT_THAT(Take(), ElementsAre("create", "enable"));
  RunFrame();
  Engine::SetFocus(false);
  Engine::SetPaused(true);
  EXPECT_THAT(Take(), ElementsAre("first", "update", "late", "focus", "pause"));

  probe->GetObject().SetActive(false);
  RunFrame();
  probe->GetObject().SetActive(true);
  // Destroy waits for the end of the frame, so update and late still come before disable and
  // destroy. There is no second "first" after the object is enabled again.
  probe->GetObject().Destroy();
  RunFrame();
  EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "late", "disable", "destroy"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->IsEnabled(), DeadObjectError);

  MakeProbe();
  // No frame has run since the probe was made, so it goes without "first" or "update".
  RestartEngine();
  EXPECT_THAT(Take(), ElementsAre("create", "enable", "quit", "disable", "destroy"));
}

TEST_F(Lifetime, AnyCallbackMayDestroyItsOwnObjectAndItsParent) {
  for (const char* callback : {"first", "update", "late", "disable", "destroy"}) {
    const auto parent = SceneObject::Create("Parent");
    const auto probe = MakeProbe("", parent);
    probe->hooks[callback] = [parent] { parent->DestroyNow(); };
    RunFrame();
    // The hooks on disable and destroy have not run yet at this point, so the probe has to be
    // destroyed to reach them. They then destroy the parent in the middle of that, and destroy
    // must still come once.
    if (probe) probe->GetObject().Destroy();
    RunFrame();
    EXPECT_FALSE(parent) << callback;
    EXPECT_FALSE(probe) << callback;
    EXPECT_EQ(std::ranges::count(Take(), "destroy"), 1) << callback;
  }
}

TEST_F(Lifetime, AThrowingCallbackStopsNothingElse) {
  MakeProbe("a.")->hooks["update"] = [] { throw Error("broken"); };
  MakeProbe("b.");
  int calls = 0;
  CallRepeating(Owner::Nobody(), 0, 0, [&] { throw Error("call {}", ++calls); });
  RunFrame();
  Take();
  RunFrame();
  EXPECT_THAT(Take(), ElementsAre("b.update", "a.late", "b.late"));
  // The log covers both frames, because Take() empties only the notes. The repeating call comes
  // before the updates and goes on after it has thrown.
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre("call 1", "broken", "call 2", "broken"));
}

TEST_F(Lifetime, ListenersMayChangeWhileTheEventIsRaised) {
  auto event = std::make_unique<Event<>>();
  const auto doomed = MakeWorker();
  // Caught by reference, because the id is known only after a later Add.
  ListenerId removed{};
  event->Add(doomed, [&] {
    doomed->GetObject().DestroyNow();
    event->Remove(removed);
    event->Add(Owner::Nobody(), [&] {
      // Destroys the event from within its own Raise, which must still finish, as must this
      // listener.
      event.reset();
      m_notes.push_back("added");
    });
    throw Error("listener");
  });
  event->Add(doomed, [&] { m_notes.push_back("ownerless"); });
  removed = event->Add(Owner::Nobody(), [&] { m_notes.push_back("removed"); });
  event->Add(Owner::Nobody(), [&] { m_notes.push_back("last"); });

  event->Raise();
  // In the first round one listener has lost its owner, one is removed, and the new one has to
  // wait for the next round.
  EXPECT_THAT(Take(), ElementsAre("last"));
  event->Raise();
  EXPECT_THAT(Take(), ElementsAre("last", "added"));
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre("listener"));
}

TEST_F(Lifetime, ARoutineRunsAtOnceAndPassesExceptionsOutward) {
  const auto worker = MakeWorker();
  const Job job = worker->StartRoutine(worker->Outer());
  // Half a second takes 30 frames, so after 29 only the step before the first wait is counted. The
  // 30th frame brings the inner step and, at its end, the outer one.
  RunFrames(29);
  EXPECT_EQ(worker->steps, 1);
  RunFrame();
  EXPECT_EQ(worker->steps, 3);
  EXPECT_FALSE(job.IsRunning());

  worker->StartRoutine(worker->Outer(true));
  RunFor(1);
  // Only the first step of the second run is added: the inner error also ends the outer routine,
  // and it is logged once.
  EXPECT_EQ(worker->steps, 4);
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre("inner failed"));
}

TEST_F(Lifetime, ARoutineThatEndsItsOwnerRunsOnlyToItsNextWait) {
  const auto hidden = MakeWorker();
  hidden->StartRoutine(hidden->Run([&] { hidden->GetObject().SetActive(false); }));
  // Switching the object off ends the routine for good. If it were only paused, it would go on now
  // and count a second step.
  hidden->GetObject().SetActive(true);
  const auto destroyed = MakeWorker();
  const Job job = destroyed->StartRoutine(destroyed->Run([&] { destroyed->GetObject().DestroyNow(); }));
  RunFrames(3);
  EXPECT_EQ(hidden->steps, 1);
  EXPECT_FALSE(job.IsRunning());
}

TEST_F(Lifetime, TimedCallsRunWhileInactiveSurviveTheirErrorsAndEndWithTheirComponent) {
  const auto worker = MakeWorker();
  int ticks = 0;
  worker->GetObject().SetActive(false);
  worker->CallRepeating(0.05f, 0.05f, [&] {
    // An interval of 0.05 s is three frames, so one second gives 20 ticks, and the even ones
    // throw, which makes 10 errors.
    if (++ticks % 2 == 0) throw Error("tick {}", ticks);
  });
  worker->CallAfter(0.5f, [] { FAIL(); }).Stop();
  RunFor(1);
  EXPECT_EQ(ticks, 20);
  EXPECT_EQ(TakeLogged(LogLevel::Exception).size(), 10u);

  // These calls follow the scaled clock, so a second at scale 0 brings no tick.
  Clock::SetScale(0);
  RunFor(1);
  Clock::SetScale(1);
  // Destroys the component alone; its object stays and must not keep the calls going.
  worker->DestroyNow();
  RunFor(1);
  EXPECT_EQ(ticks, 20);
}

TEST_F(Lifetime, TasksCarryResultsAndErrorsBackFromThePool) {
  const auto worker = MakeWorker();
  // 5 is doubled to 10 and then to 20, each step waiting for the task within.
  const auto good = worker->Double(worker->Double(RunInBackground([] { return 5; })));
  const auto bad = worker->Double(RunInBackground([]() -> int { throw Error("no luck"); }));
  ASSERT_TRUE(AwaitOutside([&] { return good.IsDone() && bad.IsDone(); }));
  EXPECT_EQ(good.Get(), 20);
  EXPECT_EQ(bad.ErrorText(), "no luck");

  int seen = 0;
  good.Then(worker, [&](const Task<int>& task) { seen = task.Get(); });
  // Even for a task that is already done, the follow-up waits for the next frame instead of
  // running inside Then.
  EXPECT_EQ(seen, 0);
  RunFrame();
  EXPECT_EQ(seen, 20);
}

TEST_F(Lifetime, WorkThatEndsAfterItsOwnerIsDropped) {
  const auto worker = MakeWorker();
  const Promise<int> request;
  const auto task = worker->Double(request.GetTask());
  request.GetTask().Then(worker, [](const auto&) { FAIL(); });
  worker->GetObject().DestroyNow();
  // The promise outlives the worker, so the result still arrives. Neither the waiting routine nor
  // the follow-up may run for a dead owner, and the task counts as cancelled.
  request.Resolve(1);
  RunFrames(2);
  EXPECT_THROW(task.Get(), TaskCancelled);
}

TEST_F(Lifetime, AFailedTaskThatNobodyLooksAtIsLogged) {
  // The promise is gone at the end of this statement with its error unread, and the log entry has
  // to be there without another frame.
  Promise<>().Fail("lost");
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre("lost"));
}

TEST_F(Lifetime, LogListenersRunOnTheMainThreadAndMayLog) {
  const auto owner = MakeWorker();
  Log::Written().Add(owner, [&](const LogEntry& entry) {
    EXPECT_TRUE(MainThread::IsCurrent());
    // Logging from within the listener must not call it again, or it would go on without end.
    Log::Info("heard");
    m_notes.push_back(entry.message);
  });
  RunOnPool([] { Log::Warning("from {}", "afar"); });
  ASSERT_TRUE(AwaitOutside([&] { return !m_notes.empty(); }));
  // Gives a wrongly passed on "heard" time to arrive before the notes are compared.
  RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("from afar"));
}

TEST_F(Lifetime, AMovedObjectKeepsThePoseItIsAskedTo) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEuler({0, 90, 0});
  parent->SetLocalScale(Vec3(2));
  const auto child = SceneObject::Create("Child");
  child->SetPosition({0, 0, 1});

  // By default the local pose is kept: (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and
  // moved by 10 to (12, 0, 0).
  child->SetParent(parent);
  EXPECT_LT(glm::distance(child->Position(), Vec3(12, 0, 0)), 1e-5f);
  // Keep::World does the opposite, so the parent's turn and scale pass into the child's local
  // values.
  child->SetParent(nullptr, Keep::World);
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(12, 0, 0)), 1e-5f);
  EXPECT_EQ(child->LocalScale(), Vec3(2));
  EXPECT_NEAR(child->LocalEuler().y, 90, 1e-3f);

  child->SetParent(parent);
  // A parent below its own child would close a ring.
  EXPECT_THROW(parent->SetParent(child), Error);
  SceneObject::Create("First", parent)->MoveToFirst();
  // The child was alone at index 0 until the new object moved in before it.
  EXPECT_EQ(child->SiblingIndex(), 1);
  EXPECT_EQ(child->Find("../First"), Scenes::Find("Parent/First"));
}

}  // namespace
}  // namespace engine
