// The base of the panels that a scene's UI root carries.
#pragma once

#include "framework/prelude.h"

namespace framework {

struct UIData {
  static UIData& Get() { return Service<UIData>(); }
  static void Describe(Type<UIData>& type);

  int depth = 0;  ///< Of the panel that was last shown or hidden.
};

class BasePanel : public Component {
 public:
  virtual void ShowUI(bool active, int depth = 0, const Value& extra = {});
  /// Sends the clicks of every Button field that the panel's class describes to OnClick. Call it once, when they are
  /// set.
  virtual void RegisterButtonClick();
  virtual void OnClick(Ref<SceneObject> /*button*/) {}

  static void Describe(Type<BasePanel>& type);
};

}  // namespace framework
