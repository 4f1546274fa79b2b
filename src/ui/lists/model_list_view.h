// What the lists that keep a model for each item have in common.
#pragma once

#include "engine/canvas/layout/layout.h"
#include "engine/canvas/lists/model_list.h"
#include "ui/prelude.h"

namespace ui {

/// A row that follows its content only while it is being measured.
class FittedViewsHolder : public ViewsHolder {
 public:
  Ref<SizeFitter> ContentSizeFitter;  ///< The root's, if it has one.

  void MarkForRebuild() override {
    ViewsHolder::MarkForRebuild();
    if (ContentSizeFitter) ContentSizeFitter->SetEnabled(true);
  }
  void UnmarkForRebuild() override {
    if (ContentSizeFitter) ContentSizeFitter->SetEnabled(false);
    ViewsHolder::UnmarkForRebuild();
  }

  static void Describe(Type<FittedViewsHolder>& type) {
    type.Base<ViewsHolder>().Property("ContentSizeFitter", &FittedViewsHolder::ContentSizeFitter);
  }

 protected:
  void CollectViews() override { ContentSizeFitter = root->Get<SizeFitter>(); }
};

/// A reset, or another size of the window, has every item measured again: Model::MarkPending asks for that.
template <class Model, class ParamsType, class Adapter = RecyclingList>
class ModelListView : public WithParams<ParamsType, Adapter> {
 public:
  ModelList<Model>& Data() { return mData; }
  int Count() const { return mData.Count(); }
  bool IsDataEnoughToFillScreen() const { return this->GetContentSize() >= this->GetViewportSize(); }

  void ChangeItemsCount(CountChange mode, int count, int index = -1, bool keepEnd = false,
                        bool keepVelocity = false) override {
    if (mode == CountChange::Reset) MarkAllPending();
    Adapter::ChangeItemsCount(mode, count, index, keepEnd, keepVelocity);
  }

  void RemoveOne(int index, bool freezeEndEdge = false) { mData.Remove(index, 1, freezeEndEdge); }
  void RemoveItems(int index, int count, bool freezeEndEdge = false) { mData.Remove(index, count, freezeEndEdge); }
  void MoveOneAtStart(int index, bool freezeEndEdge = false) { Move(index, 0, freezeEndEdge); }
  void MoveOneAtEnd(int index, bool freezeEndEdge = false) { Move(index, Count() - 1, freezeEndEdge); }

 protected:
  /// A new model of each value.
  template <class Source>
  static typename ModelList<Model>::Items ModelsOf(const std::vector<Source>& values) {
    typename ModelList<Model>::Items models;
    for (const Source& value : values) models.push_back(std::make_shared<Model>(value));
    return models;
  }

  void RebuildLayoutDueToScrollViewSizeChange() override {
    MarkAllPending();
    Adapter::RebuildLayoutDueToScrollViewSizeChange();
  }

  ModelList<Model> mData{*this};

 private:
  void MarkAllPending() {
    for (const auto& model : mData.All()) model->MarkPending();
  }
  void Move(int from, int to, bool freezeEndEdge) {
    const auto model = mData.At(from);
    model->MarkPending();
    mData.Remove(from, 1, freezeEndEdge);
    mData.Insert(to, {model}, freezeEndEdge);
  }
};

}  // namespace ui
