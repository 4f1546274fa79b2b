/*
 * Gives the canvas's enumerations and classes their names in the type registry.
 * RegisterCanvasTypes is the one way in and runs five steps in a fixed order, from plain
 * enumerations through graphics and layout to controls and lists. Labels such as those of
 * ScrollLimit are therefore known before ScrollView, which has a field of that type, is
 * registered. Likewise Widget comes before Control, and Control before Button and TrackControl.
 */
#include "engine/canvas/canvas_types.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/drop_down.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/text_input.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input/pointer_router.h"
#include "engine/canvas/layout/layout_groups.h"
#include "engine/canvas/lists/recycling_grid.h"
#include "engine/canvas/masks.h"
#include "engine/canvas/text/text.h"

namespace engine {
namespace {

/// For an enumeration that counts up from 0.
template <class E>
void RegisterNames(std::string name, std::same_as<const char*> auto... labels) {
  // The language evaluates a braced list from left to right, so the labels get 0, 1, 2 in the
  // order written; function arguments would not promise that order. For Edge, "left" becomes 0 and
  // "bottom" 3. A label left out or swapped would give the wrong name to values without any error
  // here.
  int next = 0;
  RegisterEnum<E>(std::move(name), {{labels, static_cast<E>(next++)}...});
}

void RegisterEnums() {
  RegisterNames<Align>("Align", "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
                       "bottom-right");
  // The first nine labels repeat those of Align in the same order; the stretching ones follow from
  // 9 on.
  RegisterNames<Anchor>("Anchor", "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
                        "bottom-right", "stretch-top", "stretch-x", "stretch-bottom", "stretch-left", "stretch-y",
                        "stretch-right", "stretch");
  RegisterNames<Edge>("Edge", "left", "right", "top", "bottom");
  RegisterNames<InputKind>("InputKind", "text", "integer", "decimal", "password");
  // Must follow the declaration of ScrollLimit: Elastic is 0, Firm 1, None 2.
  RegisterNames<ScrollLimit>("ScrollLimit", "elastic", "firm", "none");
  RegisterNames<CanvasSpace>("CanvasSpace", "overlay", "camera", "world");
  RegisterNames<CanvasFit>("CanvasFit", "expand", "shrink", "match", "pixels");
  RegisterNames<FillFrom>("FillFrom", "none", "left", "right", "bottom", "top", "clockwise", "anticlockwise");
  RegisterNames<TrackDirection>("TrackDirection", "right", "left", "up", "down");
}

void RegisterGraphics() {
  Font::AddDecoders();
  // The description is given on the spot, and the name has a getter but no setter, so it can be
  // read but not assigned through the registry.
  Register<Font>("Font", [](Type<Font>& type) { type.Property("name", &Font::name); });
  Register<RectTransform>("RectTransform");
  Register<Widget>("Widget");
  Register<Canvas>("Canvas");
  Register<Graphic>("Graphic");
  Register<GraphicGroup>("GraphicGroup");
  Register<MeshEffect>("MeshEffect");
  Register<Image>("Image");
  Register<TextureImage>("TextureImage");
  Register<Text>("Text");
  Register<RectMask>("RectMask");
  Register<ShapeMask>("ShapeMask");
}

void RegisterLayout() {
  Register<LayoutItem>("LayoutItem");
  Register<SizeFitter>("SizeFitter");
  Register<LayoutGroup>("LayoutGroup");
  Register<StackLayout>("StackLayout");
  Register<RowLayout>("RowLayout");
  Register<ColumnLayout>("ColumnLayout");
  Register<GridLayout>("GridLayout");
}

void RegisterControls() {
  Register<PointerEvent>("PointerEvent");
  Register<PointerRelay>("PointerRelay");
  Register<PointerRouter>("PointerRouter");
  // Comes before Control, whose description has a field of this type.
  Register<StateColors>("StateColors");
  Register<Control>("Control");
  Register<Button>("Button");
  Register<ToggleGroup>("ToggleGroup");
  Register<Toggle>("Toggle");
  Register<TrackControl>("TrackControl");
  Register<Slider>("Slider");
  Register<ScrollBar>("ScrollBar");
  Register<TextInput>("TextInput");
  Register<DropDown>("DropDown");
  Register<ScrollView>("ScrollView");
}

void RegisterLists() {
  // Named here beside the lists instead of in RegisterEnums, but still ahead of the classes below.
  RegisterNames<CountChange>("CountChange", "reset", "insert", "remove");
  Register<ListParams>("ListParams");
  Register<GridParams>("GridParams");
  Register<ViewsHolder>("ViewsHolder");
  Register<CellViewsHolder>("CellViewsHolder");
  Register<RecyclingList>("RecyclingList");
  Register<RecyclingGrid>("RecyclingGrid");
}

}  // namespace

void RegisterCanvasTypes() {
  RegisterEnums();
  RegisterGraphics();
  RegisterLayout();
  RegisterControls();
  RegisterLists();
}

}  // namespace engine
