// What a host links: the whole module, ready to run.
#pragma once

#include "engine/scene/engine.h"

namespace module {

/// The host makes one, sets its folders and deployment, provides its methods (engine/host/host.h), starts a scene and
/// then runs frames. One exists at a time, on the main thread.
class Module {
 public:
  static constexpr char kFirstScene[] = "SyncResourceScene";

  Module();

  /// A built-in scene by its name, or a packaged one by its address. Throws Error when there is none.
  void Start(const std::string& scene = kFirstScene);
  void RunFrame() { m_engine.RunFrame(); }
  void SetInBackground(bool inBackground);

 private:
  engine::Engine m_engine;
  bool m_inBackground = false;
};

/// Plugs the higher folders into the interfaces of the lower ones, for the engine that is running. A Module does so
/// itself.
void Wire();

}  // namespace module
