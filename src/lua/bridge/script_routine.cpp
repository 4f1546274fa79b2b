// A Lua function as an engine routine.

#include "engine/anim/tween.h"
#include "lua/bridge/stack.h"

namespace lua::bridge {
namespace {

class Coroutine {
 public:
  explicit Coroutine(const LuaFunction& function) {
    const auto state = function.State();
    if (!state) return;
    state->Protected([&](lua_State* main) {
      m_thread = lua_newthread(main);
      m_anchor.emplace(main, -1);
      function.Push(m_thread);
    });
  }

  /// What it yields; empty once it has returned or its state is closed. Throws LuaError.
  std::optional<Value> Resume(const ValueList& arguments) {
    const auto state = m_anchor ? m_anchor->State() : nullptr;
    std::optional<Value> yielded;
    if (state) state->Protected([&](lua_State* main) { yielded = Step(main, arguments); });
    return yielded;
  }

  /// The same, but the yield fails with this error, which the script may catch.
  std::optional<Value> ResumeWithError(const std::string& message) {
    const auto state = m_anchor ? m_anchor->State() : nullptr;
    // The hook runs as the yield returns, with the message on top of the stack.
    const auto raise = [](lua_State* thread, lua_Debug*) {
      lua_sethook(thread, nullptr, 0, 0);
      lua_error(thread);
    };
    if (state) lua_sethook(m_thread, raise, LUA_MASKRET, 0);
    return Resume({message});
  }

 private:
  std::optional<Value> Step(lua_State* main, const ValueList& arguments) {
    // Values are converted on the main thread, where an error is caught.
    for (const Value& argument : arguments) Push(main, argument);
    const int count = static_cast<int>(arguments.size());
    lua_xmove(main, m_thread, count);
    int results = 0;
    const int status = lua_resume(m_thread, main, count, &results);
    if (status == LUA_OK) return std::nullopt;
    if (status != LUA_YIELD) {
      luaL_traceback(main, m_thread, lua_tostring(m_thread, -1), 0);
      throw LuaError(std::string(TextAt(main, -1)));
    }
    if (results == 0) return Value();
    lua_pop(m_thread, results - 1);
    lua_xmove(m_thread, main, 1);
    return Read(main, -1);
  }

  lua_State* m_thread = nullptr;
  std::optional<Anchor> m_anchor;
};

Wait WaitOn(const Value& yielded) {
  Object* object = yielded.GetObject();
  if (yielded.IsNil()) return NextFrame();
  if (!object) return Seconds(FromValue<float>(yielded));
  if (const auto* wait = dynamic_cast<Boxed<Wait>*>(object)) return wait->value;
  if (const auto* tween = dynamic_cast<Boxed<Tween>*>(object)) return tween->value.operator co_await();
  if (dynamic_cast<LuaTable*>(object)) {
    return While([table = FromValue<std::shared_ptr<LuaTable>>(yielded)] { return table->GetAs<bool>("keepWaiting"); });
  }
  return WaitFor(FromValue<std::shared_ptr<Waitable>>(yielded));
}

/// What the yield gives back: an operation's result, or nil and its error.
ValueList OutcomeOf(const Value& yielded) {
  const auto* operation = dynamic_cast<Operation*>(yielded.GetObject());
  if (!operation) return {};
  return operation->Failed() ? ValueList{nullptr, operation->ErrorText()} : ValueList{operation->ResultValue()};
}

/// Leaves what the routine throws in `error`.
Routine Catching(Routine routine, std::optional<std::string>* error) {
  try {
    co_await routine;
  } catch (const TaskCancelled&) {
    throw;
  } catch (const std::exception& thrown) {
    *error = thrown.what();
  }
}

}  // namespace

Routine RunAsRoutine(std::shared_ptr<LuaFunction> function) {
  Coroutine coroutine(*function);
  for (auto yielded = coroutine.Resume({}); yielded;) {
    std::optional<std::string> error;
    if (dynamic_cast<RoutineValue*>(yielded->GetObject())) {
      co_await Catching(FromValue<Routine>(*yielded), &error);
    } else {
      co_await WaitOn(*yielded);
    }
    yielded = error ? coroutine.ResumeWithError(*error) : coroutine.Resume(OutcomeOf(*yielded));
  }
}

}  // namespace lua::bridge
