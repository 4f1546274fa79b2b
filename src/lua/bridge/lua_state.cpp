/*
 * Opens a Lua state and lets C++ run source, read and write tables and call functions in it. All
 * of that goes through LuaState::Protected, which runs an action in a protected call on the main
 * thread and turns a failure into a LuaError. Anchor holds a table or function by a reference in
 * Lua's registry, and m_anchors finds the existing handle again by the value's address. Handles
 * know their state only weakly, so they may outlive it.
 */
#include "lua/bridge/lua_state.h"

#include "lua/bridge/stack.h"

namespace lua {
namespace {

/// Compiled chunks can crash the virtual machine, and a script may not end the process.
constexpr std::string_view kSetUp = R"(
  local loadAny, loadAnyFile = load, loadfile
  function load(chunk, name, _, ...) return loadAny(chunk, name, "t", ...) end
  function loadfile(file, _, ...) return loadAnyFile(file, "t", ...) end
  function dofile(file) return assert(loadfile(file))() end
  os.exit, package.loadlib = nil, nil
  package.searchers = {package.searchers[1]}
  debug = {traceback = debug.traceback, getinfo = debug.getinfo}
  package.loaded.debug = debug

  function print(...)
    local words = table.pack(...)
    for i = 1, words.n do words[i] = tostring(words[i]) end
    Log.Info(table.concat(words, "\t"))
  end
)";

// Runs at the point of the error, before the stack is unwound, so the trace can still show the
// calls. Error values that are not strings are turned into text first.
int AddTraceback(lua_State* thread) {
  const std::string message = luaL_tolstring(thread, 1, nullptr);
  // One that has passed through C++ and back has its trace already.
  if (message.find("stack traceback:") == std::string::npos) luaL_traceback(thread, thread, message.c_str(), 1);
  return 1;
}

int RunAction(lua_State* thread) {
  const auto& action = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(thread, 1));
  action(thread);
  return 0;
}

}  // namespace

Anchor::Anchor(lua_State* thread, int index)
    : m_state(std::static_pointer_cast<LuaState>(LuaState::Of(thread).weak_from_this().lock())),
      m_identity(lua_topointer(thread, index)) {
  luaL_checkstack(thread, 3, nullptr);
  lua_pushvalue(thread, index);
  m_reference = luaL_ref(thread, LUA_REGISTRYINDEX);
}

Anchor::~Anchor() {
  // Already null while the state is being destroyed, so handles released by finalisers in
  // lua_close leave the registry alone.
  const auto state = State();
  if (!state || !lua_checkstack(state->m_main, 2)) return;
  // The reference still holds the value here, so no other value can have taken its address while
  // the entry stands.
  state->m_anchors.erase(m_identity);
  luaL_unref(state->m_main, LUA_REGISTRYINDEX, m_reference);
}

void Anchor::Push(lua_State* thread) const {
  // Reference numbers belong to one registry: 7 may stand for a different value in another state.
  // Coroutines of the same state share the registry and pass this test.
  if (State().get() == &LuaState::Of(thread)) {
    lua_rawgeti(thread, LUA_REGISTRYINDEX, m_reference);
  } else {
    lua_pushnil(thread);
  }
}

Value LuaTable::Get(const Value& key) const { return Get(key, Shape()); }

Value LuaTable::Get(const Value& key, const Shape& shape) const {
  Value value;
  if (const auto state = State()) {
    state->Protected([&](lua_State* thread) {
      Push(thread);
      bridge::Push(thread, key);
      // Replaces the key on top with the value found, which is why the result is read at -1.
      lua_gettable(thread, -2);
      value = bridge::Read(thread, -1, shape);
    });
  }
  return value;
}

void LuaTable::Set(const Value& key, const Value& value) {
  if (const auto state = State()) {
    state->Protected([&](lua_State* thread) {
      Push(thread);
      bridge::Push(thread, key);
      bridge::Push(thread, value);
      lua_settable(thread, -3);
    });
  }
}

Value LuaFunction::Call(Arguments arguments) {
  Value result;
  if (const auto state = State()) {
    state->Protected([&](lua_State* thread) {
      Push(thread);
      for (const Value& argument : arguments) bridge::Push(thread, argument);
      lua_call(thread, static_cast<int>(arguments.size()), 1);
      result = bridge::Read(thread, -1);
    });
  }
  return result;
}

std::shared_ptr<LuaState> LuaState::Open() {
  // Owned by a shared_ptr from the start, because Protected calls shared_from_this.
  std::shared_ptr<LuaState> state(new LuaState());
  state->m_main = luaL_newstate();
  if (!state->m_main) throw LuaError("There is no memory for a Lua state");
  *static_cast<LuaState**>(lua_getextraspace(state->m_main)) = state.get();  // Each coroutine gets a copy.
  state->Protected([](lua_State* thread) {
    luaL_openlibs(thread);
    bridge::OpenObjects(thread);
    bridge::OpenVectors(thread);
  });
  state->Run(kSetUp, "set-up");
  return state;
}

LuaState::~LuaState() {
  Expire();
  if (m_main) lua_close(m_main);
}

LuaState& LuaState::Of(lua_State* thread) { return **static_cast<LuaState**>(lua_getextraspace(thread)); }

void LuaState::Protected(const std::function<void(lua_State*)>& action) {
  const auto self = shared_from_this();  // A script may have its own state dropped.
  // One slot each for the handler, RunAction and the pointer to the action.
  if (!lua_checkstack(m_main, 3)) throw LuaError("The Lua stack is full");
  const int top = lua_gettop(m_main);
  lua_pushcfunction(m_main, AddTraceback);
  lua_pushcfunction(m_main, bridge::Wrapped<RunAction>);
  lua_pushlightuserdata(m_main, const_cast<void*>(static_cast<const void*>(&action)));
  // With top at 5 the handler is at 6, RunAction at 7 and the pointer at 8; the call takes away
  // the last two and, on failure, leaves the message at 7.
  const bool failed = lua_pcall(m_main, 1, 0, top + 1) != LUA_OK;
  // Copied before lua_settop, after which the collector may free Lua's own string.
  const std::string message(failed ? bridge::TextAt(m_main, -1) : "");
  lua_settop(m_main, top);
  if (failed) throw LuaError(message);
}

Value LuaState::Run(std::string_view source, const std::string& chunkName) {
  Value result;
  Protected([&](lua_State* thread) {
    // The "=" makes Lua show the name as it is: "set-up" gives messages that begin like
    // "set-up:3:".
    if (luaL_loadbufferx(thread, source.data(), source.size(), ("=" + chunkName).c_str(), "t") != LUA_OK)
      lua_error(thread);
    lua_call(thread, 0, 1);
    result = bridge::Read(thread, -1);
  });
  return result;
}

std::shared_ptr<LuaTable> LuaState::Globals() {
  std::shared_ptr<LuaTable> globals;
  Protected([&](lua_State* thread) {
    lua_pushglobaltable(thread);
    globals = TableAt(thread, -1);
  });
  return globals;
}

std::shared_ptr<LuaTable> LuaState::NewTable() {
  std::shared_ptr<LuaTable> table;
  Protected([&](lua_State* thread) {
    lua_newtable(thread);
    table = TableAt(thread, -1);
  });
  return table;
}

void LuaState::Tick() {
  // The collector is paced by Lua's own memory and knows nothing of the pictures and sounds that userdata keep.
  constexpr int kKilobytesOfWork = 256;
  Protected([](lua_State* thread) { lua_gc(thread, LUA_GCSTEP, kKilobytesOfWork); });
}

template <class T>
std::shared_ptr<T> LuaState::AnchorAt(lua_State* thread, int index) {
  const void* identity = lua_topointer(thread, index);
  if (const auto known = m_anchors.find(identity); known != m_anchors.end() && !known->second.expired()) {
    // The kind must match: callers ask for a LuaTable only at a table and for a LuaFunction only
    // at a function, since this cast checks nothing.
    return std::static_pointer_cast<T>(known->second.lock());
  }
  auto anchor = std::make_shared<T>(thread, index);
  m_anchors[identity] = anchor;
  return anchor;
}

std::shared_ptr<LuaTable> LuaState::TableAt(lua_State* thread, int index) { return AnchorAt<LuaTable>(thread, index); }

std::shared_ptr<LuaFunction> LuaState::FunctionAt(lua_State* thread, int index) {
  return AnchorAt<LuaFunction>(thread, index);
}

}  // namespace lua
