/*
 * Keeps a tree in which parents share ownership of their children, while a child points back with
 * a plain pointer. AddChild() and RemoveFromParent() change both sides of a link together, and the
 * destructor clears the back pointers of children that outlive their parent. UpdateTree() and
 * Visit() walk the tree depth first, a node before its children.
 */
#include "engine/node.h"

#include <algorithm>
#include <utility>

#include "engine/director.h"
#include "engine/texture.h"

namespace Engine {

Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
    if (Director* director = Director::Instance()) director->GetEvents().RemoveListenersOf(*this);
}

void Node::AddChild(std::shared_ptr<Node> child) {
    if (!child) return;
    // Detaching first keeps a node out of two lists at once. Adding it again to the same parent
    // moves it to the end, so it is drawn last.
    child->RemoveFromParent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Node::RemoveFromParent() {
    if (!parent_) return;
    // A set parent means that the node is in that parent's list, so the search below succeeds and
    // its result is used without a test.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find_if(siblings, [this](const auto& node) { return node.get() == this; });
    const auto self = std::move(*place);  // may be the last handle
    siblings.erase(place);
}

// Looks at direct children only; among equal names the one added first wins.
Node* Node::ChildByName(std::string_view name) const {
    const auto child = std::ranges::find_if(children_, [name](const auto& node) { return node->name_ == name; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::UpdateTree(float seconds) {
    if (wantsUpdate_) Update(seconds);
    // By index and through a handle of our own, as an update may add and remove nodes.
    for (size_t i = 0; i < children_.size(); ++i) std::shared_ptr(children_[i])->UpdateTree(seconds);
}

void Node::Visit(Renderer& renderer) {
    Draw(renderer);
    // Iterates over the list itself, so drawing must not add or remove children of this node.
    for (const auto& child : children_) child->Visit(renderer);
}

std::shared_ptr<Sprite> Sprite::Create(const std::string& fileName) {
    auto sprite = std::make_shared<Sprite>();
    return sprite->InitWithFile(fileName) ? sprite : nullptr;
}

bool Sprite::InitWithFile(const std::string& fileName) {
    texture_ = Texture::Create(Image::Load(fileName));
    // A failed load leaves the content size as it was.
    if (texture_) SetContentSize({static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())});
    return texture_ != nullptr;
}

void Sprite::Draw(Renderer& renderer) {
    if (!texture_) return;
    const Size size{ContentSize().width * Scale(), ContentSize().height * Scale()};
    const Quad quad = MakeQuad({{Position().x - size.width / 2, Position().y - size.height / 2}, size}, kWhite);
    renderer.DrawQuads(*texture_, Blend::Alpha, {&quad, 1});
}

// An area at (10, 20) of 30 by 40 spans x from 10 to 40 and y from 20 to 60.
Quad MakeQuad(Rect area, Colour colour) {
    const auto [left, bottom] = area.origin;
    const float right = left + area.size.width;
    const float top = bottom + area.size.height;
    return {.topLeft = {left, top, 0, colour, 0, 0},
            .bottomLeft = {left, bottom, 0, colour, 0, 1},
            .topRight = {right, top, 0, colour, 1, 0},
            .bottomRight = {right, bottom, 0, colour, 1, 1}};
}

}  // namespace Engine
