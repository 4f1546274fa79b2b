/*
 * Ties the list types, with their settings, models, rows and handles, to the names by which they
 * are known outside C++. One function does it all in a single run, grouped by kind of list.
 */
#include "ui/lists/list_types.h"

#include "ui/lists/chat_scroll_view.h"
#include "ui/lists/infinity_scroll_view.h"
#include "ui/lists/lua_chat_scroll_view.h"
#include "ui/lists/lua_grid_tressa.h"
#include "ui/lists/lua_multi_prefab_tressa.h"
#include "ui/lists/scroll_view_on_value_changed.h"

namespace ui {

// The string is independent of the C++ name: renaming a class here does not change the name it is
// registered under, and changing the string does.
void RegisterListTypes() {
  Register<FittedViewsHolder>("FittedViewsHolder");
  Register<LuaUpdateViewsHolder>("LuaUpdateViewsHolder");
  // This and the next type are aliases of the LuaFilled template, one over a fitted row and one
  // over a grid cell, so each instance is registered separately.
  Register<InfinityItemViewHolder>("InfinityItemViewHolder");
  Register<InfinityCellViewsHolder>("InfinityCellViewsHolder");
  Register<InfinityScrollView>("InfinityScrollView");
  Register<GridInfinityScrollView>("GridInfinityScrollView");

  // The infinity and Lua chat lists have no such entry for their settings, because InfinityParams
  // and LuaChatParams are mere aliases of ListParams.
  Register<ChatParams>("ChatParams");
  Register<ChatMessageModel>("ChatMessageModel");
  Register<ChatMessageViewsHolder>("ChatMessageViewsHolder");
  Register<ChatScrollView>("ChatScrollView");

  Register<LuaChatMessageModel>("LuaChatMessageModel");
  // Each instance of the ModelList template needs an entry of its own, under a plain name without
  // angle brackets.
  Register<ModelList<LuaChatMessageModel>>("LuaChatMessageModelList");
  Register<TressaItemHandle>("TressaItemHandle");
  Register<TressaScrollViewHandle>("TressaScrollViewHandle");
  Register<LuaChatMessageViewsHolder>("LuaChatMessageViewsHolder");
  Register<LuaChatScrollView>("LuaChatScrollView");

  Register<LuaGridParams>("LuaGridParams");
  Register<LuaGridModel>("LuaGridModel");
  Register<ModelList<LuaGridModel>>("LuaGridModelList");
  Register<LuaCellViewsHolder>("LuaCellViewsHolder");
  Register<LuaGridTressa>("LuaGridTressa");

  Register<LuaMultiPrefabTressaParams>("LuaMultiPrefabTressaParams");
  Register<LuaMultiPrefabTressaLuaModel>("LuaMultiPrefabTressaLuaModel");
  Register<LuaMultiPrefabTressaModel>("LuaMultiPrefabTressaModel");
  Register<ModelList<LuaMultiPrefabTressaModel>>("LuaMultiPrefabTressaModelList");
  Register<LuaMultiPrefabTressaViewsHolder>("LuaMultiPrefabTressaViewsHolder");
  Register<LuaMultiPrefabTressa>("LuaMultiPrefabTressa");
  Register<ScrollViewOnValueChanged>("ScrollViewOnValueChanged");
}

}  // namespace ui
