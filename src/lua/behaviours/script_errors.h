// Counts a script's error that comes again at once, as one in a function called at every frame does.
#pragma once

#include "lua/bridge/lua_state.h"

namespace lua {

/// A script's error that has been counted rather than logged.
class CountedLuaError : public LuaError, public AlreadyLogged {
 public:
  using LuaError::LuaError;
};

/// The first line of an error's message names its script and line. An error that came less than a second after the
/// same one was logged is counted, and the count is logged once a second, for as long as it keeps coming.
class ScriptErrors {
 public:
  /// From a catch block: throws the error again, or a CountedLuaError in its place. The owner carries the call that
  /// logs the count when the error stops coming.
  [[noreturn]] static void Pass(const LuaError& error, Component& owner);

 private:
  struct Repeats {
    double since = 0;  ///< Real time of the line last logged.
    int count = 0;     ///< Since then.
  };

  static void Flush(const std::string& key, Repeats& repeats);
  std::map<std::string, Repeats, std::less<>> m_repeats;
};

}  // namespace lua
