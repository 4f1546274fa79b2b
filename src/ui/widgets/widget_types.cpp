/*
 * Binds the C++ types of the widgets to the names that templates and scripts know them by.
 * RegisterWidgetTypes runs four groups, split by kind of widget, and each type is registered in
 * one of them. What a type offers under its name is listed in its own Describe, as in
 * UIProgressBar or UIStretch. A new widget therefore needs its header included above and a line in
 * one of the groups.
 */
#include "ui/widgets/widget_types.h"

#include "ui/widgets/animation/bezier.h"
#include "ui/widgets/animation/clip_helpers.h"
#include "ui/widgets/animation/spine_util.h"
#include "ui/widgets/animation/tween_re_active.h"
#include "ui/widgets/controls/data_components.h"
#include "ui/widgets/controls/numbers.h"
#include "ui/widgets/controls/pointer_bridges.h"
#include "ui/widgets/controls/sound_button.h"
#include "ui/widgets/controls/toggles.h"
#include "ui/widgets/effects/camera_shake.h"
#include "ui/widgets/effects/combine_meshes.h"
#include "ui/widgets/effects/in_window.h"
#include "ui/widgets/graphics/shapes.h"
#include "ui/widgets/graphics/text_spacing.h"
#include "ui/widgets/layout/bounds.h"
#include "ui/widgets/layout/screen_fit.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/raw_image_download.h"

namespace ui {
namespace {

void RegisterAnimation() {
  // The string is what templates and scripts refer to, so it has to stay the same when the C++
  // type is renamed.
  Register<SpineParam>("SpineParam");
  Register<SkeletonDataAsset>("SkeletonDataAsset");
  Register<AsyncLoadSpineOperation>("AsyncLoadSpineOperation");
  Register<SpineUtil>("SpineUtil");
  Register<SpineController>("SpineController");
  Register<CubicBezier>("CubicBezier");
  Register<BezierComponent>("BezierComponent");
  Register<CustomCurve>("CustomCurve");
  Register<AnimationEventTrigger>("AnimationEventTrigger");
  Register<AnimatorEventHandle>("AnimatorEventHandle");
  Register<ClipCatalog>("ClipCatalog");
  Register<GCAnimation>("GCAnimation");
  Register<GCAnimator>("GCAnimator");
  // These name their base in the call, whereas types such as UIProgressBar name it in their
  // Describe.
  RegisterDerived<TweenAlphaReActive, Component>("TweenAlphaReActive");
  RegisterDerived<TweenPositionReActive, Component>("TweenPositionReActive");
  RegisterDerived<TweenScaleReActive, Component>("TweenScaleReActive");
}

// Also takes in the progress bar and the picture downloader, whose headers lie outside the
// controls folder.
void RegisterControls() {
  Register<UIToggle>("UIToggle");
  Register<ToggleActive>("ToggleActive");
  Register<ToggleColors>("ToggleColors");
  Register<UIProgressBar>("UIProgressBar");
  Register<UIDigitalScroll>("UIDigitalScroll");
  Register<UITextAnimation>("UITextAnimation");
  Register<ColorTintGraphicHelper>("ColorTintGraphicHelper");
  Register<SoundButton>("SoundButton");
  Register<Clickable>("Clickable");
  Register<Hoverable>("Hoverable");
  Register<UIEventTriggerListener>("UIEventTriggerListener");
  Register<RedDotInfo>("RedDotInfo");
  Register<UIInputfieldHider>("UIInputfieldHider");
  Register<UIRawImageDownLoad>("UIRawImageDownLoad");
  RegisterDerived<ToggleDisable, Component>("ToggleDisable");
  RegisterDerived<EmptyComponent, Component>("EmptyComponent");
}

void RegisterLayout() {
  using Side = UIStretch::Side;
  using Attitude = UIAdaptation::ScreenOrientation;
  // UIStretch::side holds one of these. UIStretch uses the value as an index into its table of
  // directions, so a new side needs an entry here, in the enum and in that table, at the matching
  // place.
  RegisterEnum<Side>("UIStretch.Side", {{"BottomLeft", Side::BottomLeft},
                                        {"Left", Side::Left},
                                        {"TopLeft", Side::TopLeft},
                                        {"Top", Side::Top},
                                        {"TopRight", Side::TopRight},
                                        {"Right", Side::Right},
                                        {"BottomRight", Side::BottomRight},
                                        {"Bottom", Side::Bottom},
                                        {"Center", Side::Center}});
  // The dotted name shows that the enum belongs to UIAdaptation, whose screenOrientation field
  // holds it.
  RegisterEnum<Attitude>("UIAdaptation.ScreenOrientation",
                         {{"Landscape", Attitude::Landscape}, {"Portrait", Attitude::Portrait}});
  Register<UIStretch>("UIStretch");
  Register<UIAdaptation>("UIAdaptation");
  // This type, TransformUtil and UITool offer just static functions, while Bounds is a plain value
  // that those functions take and return.
  Register<UIRootTools>("UIRootTools");
  Register<Bounds>("Bounds");
  Register<TransformUtil>("TransformUtil");
  Register<UITool>("UITool");
}

void RegisterGraphicsAndEffects() {
  Register<CircleUI>("CircleUI");
  Register<UIPolygonGraphicRaycast>("UIPolygonGraphicRaycast");
  Register<TextSpacing>("TextSpacing");
  Register<UITextSpacing>("UITextSpacing");
  Register<UDepth>("UDepth");
  Register<ClippableRenderers>("ClippableRenderers");
  Register<UIChangeEffStencil>("UIChangeEffStencil");
  Register<PerspectiveSet>("PerspectiveSet");
  Register<Zenqo_CameraShake>("Zenqo_CameraShake");
  Register<CombineMeshes>("CombineMeshes");
}

}  // namespace

// Types left out of these groups are not registered here, even when their header is included.
void RegisterWidgetTypes() {
  RegisterAnimation();
  RegisterControls();
  RegisterLayout();
  RegisterGraphicsAndEffects();
}

}  // namespace ui
