/*
 * Replays the recorded batches in order: a label draws itself, quads go out with their texture and
 * blend mode, and a node with neither, such as the open one at the end, is skipped.
 */
#include "platform/graphics/engine_sprite.h"

#include "engine/backends.h"
#include "engine/label.h"
#include "platform/graphics/iw_gx.h"

std::shared_ptr<EngineSprite> EngineSprite::create(const std::string& fileName) {
    auto sprite = std::make_shared<EngineSprite>();
    return sprite->InitWithFile(fileName) ? sprite : nullptr;
}

void EngineSprite::Draw(Engine::Renderer& renderer) {
    for (const TRenderNode& node : IwGxDrawRenderNodes()) {
        if (node.label) {
            node.label->Visit(renderer);
        } else if (!node.quads.empty() && node.material.EngineTexture()) {
            renderer.DrawQuads(*node.material.EngineTexture(), node.material.AlphaMode(), node.quads);
        }
    }
}
