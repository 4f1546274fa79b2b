/*
 * Enters each component type of the visible table in the type registry under its own class name,
 * the abstract TableScene and TableView included.
 */
#include "games/match/table/table_types.h"

#include "games/match/table/quality_manager.h"
#include "games/match/table/table_scene.h"

namespace games::match {

void RegisterTableTypes() {
  Register<AimMarker>("AimMarker");
  Register<BallView>("BallView");
  Register<CameraRig>("CameraRig");
  Register<CueBallView>("CueBallView");
  Register<CueView>("CueView");
  Register<QualityManager>("QualityManager");
  Register<RenderPipeline>("RenderPipeline");
  Register<TableScene>("TableScene");
  Register<TableView>("TableView");
}

}  // namespace games::match
