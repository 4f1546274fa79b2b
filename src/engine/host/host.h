// The app and the device that the module runs in: calls out by class and method name, messages in by object and method.
#pragma once

#include "engine/core/types/type.h"

namespace engine {

/// A class or method that the host does not have.
class HostError : public Error {
  using Error::Error;
};

enum class Network { None, Carrier, Local };

/// The host fills it in and keeps it up to date.
struct DeviceFacts {
  std::string platform = "Android";  ///< Whose interfaces the host offers. It is part of the catalogs' names.
  std::string model = "Desktop";
  int memoryMegabytes = 8192;
  Network network = Network::Local;
  bool heldLandscapeLeft = false;  ///< However the screen is turned.
  // What the device has
  bool accelerometer = false, gyroscope = false, locationService = false, vibration = false;
};

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// Main thread only, except where it says otherwise.
class Host {
 public:
  // The module's side

  /// Throws HostError when the host has no such method; what the method throws is passed on.
  static Value Call(std::string_view className, std::string_view method, const ValueList& arguments = {});
  static DeviceFacts& Device();
  static void Vibrate() { Vibrated().Raise(); }
  static bool HasPermission(std::string_view permission);
  /// Answers in a later frame. The user is not asked again after Granted or DeniedForGood.
  static void RequestPermission(Owner owner, std::string permission, std::function<void(PermissionAnswer)> answered);

  // The host's side

  /// Replaces any method of that name.
  static void Provide(std::string_view className, std::string_view method, std::function<Value(Arguments)> function);
  /// From any thread. In the next frame, calls the method with the text on the components of the active object of that
  /// name; a warning is logged when none has it.
  static void Send(std::string object, std::string method, std::string text);
  static Event<>& Vibrated();
  /// `answer` may be called at once or later, from any thread. Without a prompt every request is denied.
  using PermissionPrompt =
      std::function<void(const std::string& permission, std::function<void(PermissionAnswer)> answer)>;
  static void SetPermissionPrompt(PermissionPrompt prompt);
  /// For what the user decided in an earlier run, or in the system's settings.
  static void SetPermission(std::string permission, PermissionAnswer answer);
};

}  // namespace engine
