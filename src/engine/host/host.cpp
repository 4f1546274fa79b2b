#include "engine/host/host.h"

#include "engine/core/main_thread.h"
#include "engine/core/service.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct HostState : Object {
  std::map<std::string, std::function<Value(Arguments)>> methods;
  DeviceFacts device;
  Event<> vibrated;
  std::map<std::string, PermissionAnswer, std::less<>> permissions;
  Host::PermissionPrompt prompt;
};

HostState& State() { return Service<HostState>(); }

std::string FullName(std::string_view className, std::string_view method) {
  return fmt::format("{}:{}", className, method);
}

PermissionAnswer LastAnswer(std::string_view permission) {
  const auto found = State().permissions.find(permission);
  return found == State().permissions.end() ? PermissionAnswer::Denied : found->second;
}

}  // namespace

Value Host::Call(std::string_view className, std::string_view method, const ValueList& arguments) {
  const auto found = State().methods.find(FullName(className, method));
  if (found == State().methods.end()) throw HostError("The host has no method {} in {}", method, className);
  const auto function = found->second;  // It may replace itself.
  return function(arguments);
}

DeviceFacts& Host::Device() { return State().device; }

bool Host::HasPermission(std::string_view permission) { return LastAnswer(permission) == PermissionAnswer::Granted; }

void Host::RequestPermission(Owner owner, std::string permission, std::function<void(PermissionAnswer)> answered) {
  const auto deliver = [=, state = Owner(&State())](PermissionAnswer answer) {
    MainThread::Post(state, [=] {
      SetPermission(permission, answer);
      if (owner.IsAlive()) answered(answer);
    });
  };
  if (const PermissionAnswer last = LastAnswer(permission); last != PermissionAnswer::Denied || !State().prompt) {
    deliver(last);
  } else {
    State().prompt(permission, deliver);
  }
}

void Host::Provide(std::string_view className, std::string_view method, std::function<Value(Arguments)> function) {
  State().methods[FullName(className, method)] = std::move(function);
}

void Host::Send(std::string object, std::string method, std::string text) {
  MainThread::Post([object = std::move(object), method = std::move(method), text = std::move(text)] {
    const Ref<SceneObject> receiver = Scenes::Find(object);
    if (!receiver || !receiver->Send(method, ValueList{text})) {
      Log::Warning("Nothing receives the host's message {} to \"{}\"", method, object);
    }
  });
}

Event<>& Host::Vibrated() { return State().vibrated; }

void Host::SetPermissionPrompt(PermissionPrompt prompt) { State().prompt = std::move(prompt); }

void Host::SetPermission(std::string permission, PermissionAnswer answer) {
  State().permissions[std::move(permission)] = answer;
}

}  // namespace engine
