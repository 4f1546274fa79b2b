// A button that shows one of several texts, and opens the list of them all.
#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"

namespace engine {

/// The list looks like the button. Its rows are the descendants "Open/List/Content/0", "Open/List/Content/1" and so on.
class DropDown : public Control {
 public:
  static void Describe(Type<DropDown>& type);
  DropDown() { Take({PointerAction::Click, PointerAction::Cancel}); }

  Ref<Text> label;                 ///< By default the descendant "Text".
  int shownRows = 6;               ///< A longer list scrolls.
  Color highlight = kTransparent;  ///< Of the chosen row and the row under the pointer; by default the label's.
  Event<int> Changed;              ///< Also when code changes the value.

  const std::vector<std::string>& Options() const { return m_options; }
  /// Brings the value within them, quietly.
  void SetOptions(std::vector<std::string> options);
  /// The index of the chosen option.
  int GetValue() const { return m_value; }
  void SetValue(int value);

  bool IsOpen() const { return bool(m_list); }
  void Open();
  void Close();

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnUse(PointerEvent& event) override;

 private:
  void Choose(int value);
  void AddRow(const Ref<SceneObject>& content, int index);

  std::vector<std::string> m_options;
  int m_value = 0;
  Ref<SceneObject> m_list;
};

}  // namespace engine
