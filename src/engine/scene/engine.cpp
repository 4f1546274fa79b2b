/*
 * Runs the scene one frame at a time and ties the life of the services to one Engine. The
 * constructor creates the scheduler and life-cycle services, RunFrame gives each its turns between
 * the phase events, and the destructor empties the scene before it ends the services. The switches
 * and events behind the static methods sit in one shared EngineState, where RequestQuit only
 * leaves a flag for the host's loop to read.
 */
#include "engine/scene/engine.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/work/scheduler.h"

namespace engine {
namespace {

struct EngineState {
  // Indexed by Phase, so End must stay the last enumerator: its value 4 gives 5 events.
  std::array<Event<>, static_cast<size_t>(Phase::End) + 1> phases;
  Event<bool> pauseChanged;
  Event<> quitting;
  int targetFrameRate = 60;
  bool focused = true;
  bool quitRequested = false;
};

EngineState& State() { return Service<EngineState>(); }

}  // namespace

Engine::Engine() {
  MainThread::Open();
  RegisterSceneTypes();
  // Made first so that they end last: other services use them as they go.
  State();
  Service<detail::Scheduler>();
  Service<detail::Lifecycle>();
}

Engine::~Engine() {
  auto& life = Service<detail::Lifecycle>();
  life.AnnounceQuit();
  Quitting().Raise();
  // Kept objects go too, but their memory stays until FreeDestroyed, so StopAll ends the routines
  // while the objects they may refer to still exist.
  life.Clear(true);
  Service<detail::Scheduler>().StopAll();
  MainThread::Close();
  life.FreeDestroyed();
  EndServices();
}

void Engine::RunFrame() {
  auto& life = Service<detail::Lifecycle>();
  auto& scheduler = Service<detail::Scheduler>();

  Clock::BeginFrame();
  MainThread::RunPosted();
  On(Phase::Input).Raise();
  life.RunFirstFrames();
  scheduler.MakeDueCalls();
  life.RunFirstFrames();
  life.RunUpdates();
  scheduler.Resume(Wait::Moment::Update);
  // A component enabled during the updates gets its first frame here, so it joins this frame's
  // late updates but waits until the next frame for OnUpdate.
  life.RunFirstFrames();
  On(Phase::Animation).Raise();
  life.RunLateUpdates();
  life.DestroyDoomed();
  On(Phase::Layout).Raise();
  On(Phase::Draw).Raise();
  scheduler.Resume(Wait::Moment::EndOfFrame);
  // Takes what Layout, Draw or the resumed routines doomed, before the scene changes.
  life.DestroyDoomed();
  Scenes::ApplyPendingLoad();
  scheduler.Sweep();  // Before the objects: a coroutine's locals may refer to its own.
  life.FreeDestroyed();
  On(Phase::End).Raise();
}

void Engine::SetFocus(bool focused) {
  State().focused = focused;
  Service<detail::Lifecycle>().AnnounceFocus(focused);
}

void Engine::SetPaused(bool paused) {
  Service<detail::Lifecycle>().AnnouncePause(paused);
  PauseChanged().Raise(paused);
}

bool Engine::HasFocus() { return State().focused; }
Event<>& Engine::On(Phase phase) { return State().phases[static_cast<size_t>(phase)]; }
Event<bool>& Engine::PauseChanged() { return State().pauseChanged; }
Event<>& Engine::Quitting() { return State().quitting; }
void Engine::RequestQuit() { State().quitRequested = true; }
bool Engine::IsQuitRequested() { return State().quitRequested; }
int Engine::TargetFrameRate() { return State().targetFrameRate; }
void Engine::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

void RegisterSceneTypes() {
  RegisterEnum<Keep>("Keep", {{"Local", Keep::Local}, {"World", Keep::World}});
  Register<SceneObject>("SceneObject");
  Register<Component>("Component");
  Register<Template>("Template");
  Register<Waitable>("Waitable");
  Register<Operation>("Operation");
  Register<JobState>("Job");
  Register<SceneLoad>("SceneLoad");
  Register<Scenes>("Scenes");
}

}  // namespace engine
