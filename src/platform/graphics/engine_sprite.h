// The one node of the engine's scene through which the game is seen: in place of its own picture it draws the batches
// that the IwGx calls recorded.
#pragma once

#include "engine/node.h"

class EngineSprite : public Engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static std::shared_ptr<EngineSprite> create(const std::string& fileName);

protected:
    void Draw(Engine::Renderer& renderer) override;
};
