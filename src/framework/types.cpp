/*
 * Gives the framework's classes and enums the names under which they can be found at run time. The
 * work is split into groups that are local to this file, and RegisterFrameworkTypes runs them one
 * after another, beginning with the engine's types. Classes are registered either on their own or
 * with their base named in the call, and enums with a table of names and values. A new class needs
 * its line in one of the groups.
 */
#include "framework/types.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/canvas/canvas_types.h"
#include "framework/avatars/head_icon.h"
#include "framework/common/common_method.h"
#include "framework/common/object_pool.h"
#include "framework/common/player_prefs_util.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/app_info.h"
#include "framework/config/globe_text.h"
#include "framework/config/server_profiles.h"
#include "framework/config/user_prefs.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/host/json_record.h"
#include "framework/host/native_bridge.h"
#include "framework/host/platform_api.h"
#include "framework/models/gd_util.h"
#include "framework/panels/base_panel.h"
#include "framework/panels/loading_panel.h"
#include "framework/panels/msg_box.h"
#include "framework/panels/msg_box_panel.h"
#include "framework/panels/node_screen_adapter.h"
#include "framework/panels/splash_panel.h"
#include "framework/resources/asset_loader.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/cache_manage.h"
#include "framework/resources/sound_factory.h"
#include "framework/resources/ui_font.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/resources/ui_sprite_frame.h"
#include "framework/scene/base_scene.h"
#include "framework/settings/language_factory.h"
#include "framework/settings/quality_analyze.h"
#include "framework/settings/quality_receivers.h"
#include "framework/start/app_delegate.h"
#include "framework/start/app_focus_handler.h"
#include "framework/start/sync_resource_scene.h"
#include "framework/state/globe_data.h"
#include "framework/table/ag_logic_command.h"
#include "framework/timing/common_extensions.h"
#include "framework/timing/delays.h"
#include "framework/timing/text_animation.h"

namespace framework {
namespace {

void RegisterServices() {
  // The string is the name that lookups use, and it does not follow the C++ name. Renaming a class
  // leaves it as it was, while changing the string breaks whoever asks for the old one.
  Register<PlatformAPI>("PlatformAPI");
  Register<NativeBridge>("NativeBridge");
  Register<CommonMethod>("CommonMethod");
  Register<PlayerPrefsUtil>("PlayerPrefsUtil");
  Register<GameObjectPoolContain>("GameObjectPoolContain");
}

void RegisterTiming() {
  Register<CommonExtensions>("CommonExtensions");
  // Brings the static timer functions. The nested Timer and AutoRemoveGameObject get no name here,
  // since CommonExtensions adds them to objects itself.
  Register<Delay>("Delay");
  // Two classes are called Delay, so this one is told apart by its prefix. It comes after
  // framework::Delay, which its Describe names as its base.
  Register<util::Delay>("Util.Delay");
  Register<DelayFunc>("DelayFunc");
  Register<TextAnimation>("TextAnimation");
}

void RegisterResources() {
  Register<AssetUtil>("AssetUtil");
  // The base stands in the call here, whereas a class such as Delay names it in its own Describe.
  RegisterDerived<AssetAALoader, Component>("AssetAALoader");
  RegisterDerived<CacheManage, Component>("CacheManage");
  Register<SoundFactory>("SoundFactory");
  Register<UIFont>("UIFont");
  Register<UISpriteAtlas>("UISpriteAtlas");
  Register<UISpriteFrame>("UISpriteFrame");
}

void RegisterPanels() {
  using enum MsgBoxType;
  // The strings repeat the spelling of the enumerators, odd ones such as MESSAGE_WORNING included,
  // and whoever looks a value up by name must spell it the same way.
  RegisterEnum<MsgBoxType>("MsgBoxType", {{"MESSAGE_ASK", MESSAGE_ASK},
                                          {"MESSAGE_ASK_TIMER", MESSAGE_ASK_TIMER},
                                          {"MESSAGE_WORNING", MESSAGE_WORNING},
                                          {"MESSAGE_WORING_TIMER", MESSAGE_WORING_TIMER},
                                          {"MESSAGE_TIP", MESSAGE_TIP},
                                          {"MESSAGE_TIP_TIMER", MESSAGE_TIP_TIMER},
                                          {"MESSAGE_TIP_ANI", MESSAGE_TIP_ANI}});
  using enum NodeScreenAdapter::DIR;
  // Both enums of this function are opened with `using enum` in one scope, so an enumerator added
  // to either must not share a name with one of the other: a second LEFT would not compile.
  RegisterEnum<NodeScreenAdapter::DIR>(
      "NodeScreenAdapter.DIR", {{"NONE", NONE}, {"LEFT", LEFT}, {"RIGHT", RIGHT}, {"TOP", TOP}, {"BOTTOM", BOTTOM}});
  Register<NodeScreenAdapter>("NodeScreenAdapter");
  Register<CMsgBox>("CMsgBox");
  Register<MsgBoxLogic>("MsgBoxLogic");
  Register<MsgBoxPanel>("MsgBoxPanel");
  Register<UIData>("UIData");
  Register<BasePanel>("BasePanel");
  Register<LoadingPanel>("LoadingPanel");
  Register<SplashPanel>("SplashPanel");
  Register<HeadIcon>("HeadIcon");
}

void RegisterSettings() {
  using enum QualityLevel;
  // Each entry pairs a name with the enumerator itself, not with a number, so reordering the enum
  // cannot make the table wrong. A new level stays unknown by name until it is added here.
  RegisterEnum<QualityLevel>("QualityLevel", {{"VeryLow", VeryLow},
                                              {"Low", Low},
                                              {"Medium", Medium},
                                              {"High", High},
                                              {"VeryHigh", VeryHigh},
                                              {"Ultra", Ultra}});
  Register<QualityFactory>("QualityFactory");
  Register<QualityActive>("QualityActive");
  Register<QualityMaterial>("QualityMaterial");
  Register<QualityMaterials>("QualityMaterials");
  Register<QualityShader>("QualityShader");
  Register<QualityAnalyze>("QualityAnalyze");
  // Language is not opened with `using enum`, so its values are written out in full.
  RegisterEnum<Language>("Language", {{"CHINESE", Language::CHINESE}, {"ENGLISH", Language::ENGLISH}});
  Register<LanguageFactory>("LanguageFactory");
  Register<LanguageImage>("LanguageImage");
  Register<LanguageText>("LanguageText");
}

void RegisterState() {
  // These are the bases from which AG_PlayerNode, AG_TableItem and AG_GlobalParams derive; the
  // derived classes themselves get no name in this function.
  Register<FactoryPlayerNode>("FactoryPlayerNode");
  Register<FactoryTableItem>("FactoryTableItem");
  Register<FactoryGlobalParams>("FactoryGlobalParams");
  Register<GdUtil>("GdUtil");
  // The two data records share DescribeJsonRecord, which is passed in as the description.
  Register<OrbelUserLoginDataDef>("OrbelUserLoginDataDef", DescribeJsonRecord);
  Register<OrbelBackCocosDataDef>("OrbelBackCocosDataDef", DescribeJsonRecord);
  Register<AppBackCocosManager>("AppBackCocosManager");
  Register<GlobeData>("GlobeData");
}

void RegisterConfiguration() {
  Register<AgentProfiles>("AgentProfiles");
  Register<ServerProfiles>("ServerProfiles");
  // An ordinary function called in the midst of the group; what it registers is not named at this
  // place.
  RegisterTips();
  Register<GlobeText>("GlobeText");
  Register<AG_GameText>("AG_GameText");
  Register<UserPrefs>("UserPrefs");
  Register<AppInfo>("AppInfo");
}

void RegisterStart() {
  Register<StartComponent>("StartComponent");
  Register<SyncResourceScene>("SyncResourceScene");
  Register<AppDelegate>("AppDelegate");
  RegisterDerived<AppFocusHandler, Component>("AppFocusHandler");
}

void RegisterSession() {
  RegisterDerived<BaseScene, Component>("BaseScene");
  RegisterDerived<SimpleMsgDispatch, Component>("SimpleMsgDispatch");
  RegisterDerived<BaseGameLogicCommand, Component>("BaseGameLogicCommand");
  // Its base is BaseGameLogicCommand rather than Component, so it follows the line that registers
  // that class.
  RegisterDerived<AG_LogicCommand, BaseGameLogicCommand>("AG_LogicCommand");
}

}  // namespace

void RegisterFrameworkTypes() {
  // The engine's three groups go first, so that its types are known before the framework classes
  // that build on them. Within the framework's groups, too, a base is registered ahead of what
  // derives from it, as with Delay; keep to that when moving lines.
  RegisterAssetTypes();
  RegisterAudioTypes();
  RegisterCanvasTypes();
  RegisterServices();
  RegisterTiming();
  RegisterResources();
  RegisterPanels();
  RegisterState();
  RegisterConfiguration();
  RegisterSession();
  RegisterSettings();
  RegisterStart();
}

}  // namespace framework
