-- Classes for scripts. Runs once in each new Lua environment, before any class script.

local classes, baseNames, linked = {}, {}, {}

--- Called after each class script. Its base may not be loaded yet, so the two are linked when an instance is made.
function RegClass(class, name, baseName)
  if type(class) ~= "table" then
    error(("the script of %s must set a global table of that name"):format(name), 0)
  end
  class.__index = class
  class.className = name
  classes[name], baseNames[name] = class, baseName
  linked = {} -- The class may replace one that others derive from.
end

local function link(name, derived)
  local class = classes[name]
  if linked[name] then return class end
  local baseName = baseNames[name]
  if baseName then
    if not classes[baseName] then error(("%s derives from %s, which is not loaded"):format(name, baseName), 0) end
    if derived[name] then error(("%s derives from itself"):format(name), 0) end
    derived[name] = true
    class.super = link(baseName, derived)
    setmetatable(class, class.super)
  end
  linked[name] = true
  return class
end

local function construct(class, instance, ...)
  local base = rawget(class, "super")
  if base then construct(base, instance, ...) end
  local constructor = rawget(class, "ctor")
  if constructor then constructor(instance, ...) end
end

--- A new instance, after the `ctor` of each class from the base down; nil for a class that is not loaded.
function NewClass(name, ...)
  if not classes[name] then return nil end
  local class = link(name, {})
  local instance = setmetatable({}, class)
  construct(class, instance, ...)
  return instance
end

--- Inside a routine: waits a frame, a number of seconds, or for an operation, whose result (or nil and its error) it gives.
wait = coroutine.yield
