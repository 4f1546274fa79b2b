// A tree of values in which a node is found by its value.
#pragma once

#include <deque>
#include <list>
#include <optional>
#include <ranges>

#include "framework/prelude.h"

namespace framework {

template <class T>
class TreeNode {
 public:
  TreeNode() = default;
  explicit TreeNode(T value) : mValue(std::move(value)) {}

  std::optional<T>& Value() { return mValue; }
  const std::list<TreeNode>& Children() const { return mChildren; }

  /// Gives the new child, which stays where it is until its parent is cleared.
  TreeNode& Add(T value) { return mChildren.emplace_back(std::move(value)); }

  /// The first in pre-order, or null.
  TreeNode* Find(const T& value) {
    if (mValue == value) return this;
    for (TreeNode& child : mChildren) {
      if (TreeNode* found = child.Find(value)) return found;
    }
    return nullptr;
  }

  void Clear() {
    mValue.reset();
    mChildren.clear();
  }

 private:
  template <class>
  friend class Tree;

  std::optional<T> mValue;
  std::list<TreeNode> mChildren;
};

template <class T>
class Tree {
 public:
  using Node = TreeNode<T>;
  using Visitor = std::function<void(Node&)>;

  Tree() = default;
  explicit Tree(T value) : mRoot(std::move(value)) {}

  Node& Root() { return mRoot; }
  Node& SetRootValue(T value) {
    mRoot.Value() = std::move(value);
    return mRoot;
  }

  Node& Add(T value) { return mRoot.Add(std::move(value)); }
  /// Gives the parent's node; null, and nothing is added, when no node holds `parent`.
  Node* Add(const T& parent, T value) {
    Node* node = Find(parent);
    if (node) {
      node->Add(std::move(value));
    } else {
      Log::Error("[Tree][Add] -> error parent is null");
    }
    return node;
  }
  Node* Find(const T& value) { return mRoot.Find(value); }
  void Clear() { mRoot.Clear(); }

  /// In pre-order.
  void Dfs(const Visitor& visit) {
    for (std::vector<Node*> stack{&mRoot}; !stack.empty();) {
      Node& node = *stack.back();
      stack.pop_back();
      visit(node);
      for (Node& child : node.mChildren | std::views::reverse) stack.push_back(&child);
    }
  }
  /// Level by level.
  void Bfs(const Visitor& visit) {
    for (std::deque<Node*> queue{&mRoot}; !queue.empty(); queue.pop_front()) {
      visit(*queue.front());
      for (Node& child : queue.front()->mChildren) queue.push_back(&child);
    }
  }

 private:
  Node mRoot;
};

}  // namespace framework
