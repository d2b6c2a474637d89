// The scene graph: as little of one as a game needs that draws nearly everything through a single node.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace Engine {

class Renderer;
class Texture;

// A node's position is its centre, in design pixels; it is not relative to its parent.
class Node {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Children are drawn after their parent, in the order they were added.
    void AddChild(std::shared_ptr<Node> child);
    void RemoveFromParent();
    Node* ChildByName(std::string_view name) const;
    void SetName(std::string name) { name_ = std::move(name); }

    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }
    // Scaling acts about the centre and leaves the content size alone.
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    virtual Size ContentSize() const { return contentSize_; }
    void SetContentSize(Size size) { contentSize_ = size; }

    // Asks for Update() once a frame while the node is in the running scene.
    void ScheduleUpdate() { wantsUpdate_ = true; }
    void UpdateTree(float seconds);
    // Draws the node and its children.
    virtual void Visit(Renderer& renderer);

protected:
    virtual void Update(float /*seconds*/) {}
    virtual void Draw(Renderer&) {}

private:
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::string name_;
    Vec2 position_;
    Size contentSize_;
    float scale_ = 1;
    bool wantsUpdate_ = false;
};

class Scene : public Node {};

// A whole picture, alpha-blended.
class Sprite : public Node {
public:
    // Null when the picture cannot be loaded.
    static std::shared_ptr<Sprite> Create(const std::string& fileName);
    // Sets the content size to the picture's.
    bool InitWithFile(const std::string& fileName);

protected:
    void Draw(Renderer& renderer) override;

private:
    std::shared_ptr<Texture> texture_;
};

// The quad that shows a whole texture in `area`.
Quad MakeQuad(Rect area, Colour colour);

}  // namespace Engine
