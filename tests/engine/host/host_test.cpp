/*
 * Checks both directions of talk with the host platform. Calls go to a registered handler and
 * return at once, while messages and permission answers wait for the next frame, so that scripts
 * hear them on the main thread.
 */
#include "engine/host/host.h"

#include <thread>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using HostTest = support::EngineTest;

struct Inbox : Component {
  void Receive(std::string text) { texts.push_back(std::move(text)); }
  static void Describe(Type<Inbox>& type) { type.Base<Component>().Method("Receive", &Inbox::Receive); }

  std::vector<std::string> texts;
};

TEST_F(HostTest, CallsGoOutAtOnceAndMessagesComeInOnTheMainThread) {
  Register<Inbox>("Inbox");
  const Ref<Inbox> inbox = SceneObject::Create("Start")->Add<Inbox>();
  Host::Provide("com.base.Api", "Greet", [](Arguments arguments) {
    // The temporary thread is joined at the end of this statement. The message has thus been sent
    // from another thread before the call returns, and the references it captured are still valid.
    std::jthread([&] { Host::Send(FromValue<std::string>(arguments[0]), "Receive", "hello"); });
    return 7;
  });
  EXPECT_EQ(Host::Call("com.base.Api", "Greet", {"Start"}), Value(7));
  Host::Call("com.base.Api", "Greet", {"Nobody"});
  EXPECT_THROW(Host::Call("com.other.Api", "Greet"), HostError);
  // Already sent but not yet delivered: that is left to the frame.
  EXPECT_TRUE(inbox->texts.empty());
  RunFrame();
  EXPECT_THAT(inbox->texts, ElementsAre("hello"));
  // A message to an object that does not exist costs a warning, not an exception.
  EXPECT_THAT(TakeLogged(LogLevel::Warning), ElementsAre(testing::HasSubstr("Nobody")));
}

TEST_F(HostTest, APermissionIsAskedForUntilTheAnswerIsFinal) {
  using enum PermissionAnswer;
  int prompts = 0;
  // The first prompt is denied and later ones are granted.
  Host::SetPermissionPrompt([&](const std::string&, auto answer) { answer(++prompts == 1 ? Denied : Granted); });
  std::vector<PermissionAnswer> answers;
  for (size_t asked = 0; asked < 3; ++asked) {
    Host::RequestPermission(Owner::Nobody(), "microphone", [&](PermissionAnswer answer) { answers.push_back(answer); });
    // Even an answer known at once is held back until the frame runs.
    EXPECT_EQ(answers.size(), asked);
    RunFrame();
  }
  EXPECT_THAT(answers, ElementsAre(Denied, Granted, Granted));
  // A denial is asked about again but a grant is kept, so the third request needs no prompt.
  EXPECT_EQ(prompts, 2);
  EXPECT_TRUE(Host::HasPermission("microphone"));
  EXPECT_FALSE(Host::HasPermission("camera"));
}

}  // namespace
}  // namespace engine
