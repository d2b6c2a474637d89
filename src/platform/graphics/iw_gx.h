// Immediate-mode drawing in screen pixels, with y growing downwards. Nothing is drawn at once: the calls record
// batches, which the EngineSprite hands to the engine in the same order when the frame is drawn.
//
// One batch is IwGxSetMaterial, the three streams and IwGxDrawPrims, all with the same count of vertices. A quad is
// four vertices: top left, bottom left, bottom right, top right.
#pragma once

#include <memory>
#include <vector>

#include "core/vector.h"
#include "engine/types.h"

class CIwTexture;

namespace Engine {
class Label;
class Texture;
}  // namespace Engine

namespace UserInterface {
struct UIColour;
}

class CIwMaterial {
public:
    void SetAlphaMode(Engine::Blend blend) { blend_ = blend; }
    Engine::Blend AlphaMode() const { return blend_; }
    // Without an uploaded texture, quads show their vertex colours alone.
    void SetTexture(CIwTexture* texture);
    const std::shared_ptr<Engine::Texture>& EngineTexture() const { return texture_; }

private:
    std::shared_ptr<Engine::Texture> texture_;
    Engine::Blend blend_ = Engine::Blend::Off;
};

// A batch of quads, in the engine's space, or a label.
struct TRenderNode {
    CIwMaterial material;
    std::vector<Engine::Quad> quads;
    std::shared_ptr<Engine::Label> label;
};

enum IwGxPrimType { IwGxQuadList };

void IwGxSetMaterial(CIwMaterial material);
// The first stream fixes the size of the batch.
void IwGxSetVertStreamScreenSpace(const vector2d<float>* points, unsigned count);
// Null gives zeros.
void IwGxSetUVStream(const vector2d<float>* uv, unsigned count);
// Null gives opaque white.
void IwGxSetColStream(const UserInterface::UIColour* colours, unsigned count);
// Closes the batch. Everything is a list of quads, so the indices are not used.
void IwGxDrawPrims(IwGxPrimType type, const unsigned short* indices, unsigned count);
// One whole batch in one call. The texture and the last two streams may be null.
void IwGxDrawQuads(Engine::Blend blend, CIwTexture* texture, const vector2d<float>* points, const vector2d<float>* uv,
                   const UserInterface::UIColour* colours, unsigned count);
// Flips the label's position into the engine's space, so set it anew before every call.
void IwGxDrawText(std::shared_ptr<Engine::Label> label);

// The batch that is open.
TRenderNode& RenderNode();
// Gives a node without quads `count` / 4 zeroed ones. Returns how many it has.
int ExtendQuads(TRenderNode& node, int count);
// All batches since the last IwGxClearState.
const std::vector<TRenderNode>& IwGxDrawRenderNodes();
void IwGxClearState();
// Must run while the graphics context still exists.
int IwGxTerminate();
