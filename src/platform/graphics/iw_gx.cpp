/*
 * Records drawing calls as a list of nodes whose last element is the open batch. Material and
 * streams fill that node, and IwGxDrawPrims or IwGxDrawText closes it by appending an empty one.
 * The finished list stays readable until IwGxClearState, which empties it and keeps the quad
 * arrays for the next frame.
 */
#include "platform/graphics/iw_gx.h"

#include <algorithm>
#include <span>

#include "engine/label.h"
#include "model/colour.h"
#include "platform/callback_engine.h"
#include "platform/display_manager.h"
#include "platform/graphics/texture.h"

namespace {

constexpr int kVerticesPerQuad = 4;
constexpr const char* kBlankPicture = "Effects/effect_empty.png";

std::vector<TRenderNode> renderNodes;
// The last frame's quad arrays, its first batch's at the back. Frames are alike, so reusing them ends all allocation.
std::vector<std::vector<Engine::Quad>> spareQuads;
std::unique_ptr<CIwTexture> blankTexture;

// Calls write(vertex, index in the stream) for each vertex of the open batch that the stream reaches.
template <class Write>
void WriteStream(unsigned count, Write write) {
    TRenderNode& node = RenderNode();
    // The smaller count wins, so neither side is overrun: 10 vertices for a batch of 3 quads fill
    // min(3, 10 / 4) = 2 quads.
    const size_t quadCount = std::min<size_t>(ExtendQuads(node, static_cast<int>(count)), count / kVerticesPerQuad);
    size_t index = 0;
    for (Engine::Quad& quad : std::span(node.quads).first(quadCount)) {
        write(quad.topLeft, index++);
        write(quad.bottomLeft, index++);
        write(quad.bottomRight, index++);
        write(quad.topRight, index++);
    }
}

CIwTexture* BlankTexture() {
    // Made on first need and then kept, even if the picture did not load, so the file is not tried
    // for each batch.
    if (!blankTexture) {
        blankTexture = std::make_unique<CIwTexture>();
        blankTexture->LoadFromFile(kBlankPicture);
        blankTexture->Upload();
    }
    return blankTexture.get();
}

}  // namespace

// The material shares ownership of the engine's texture, which therefore lives at least until the
// batch is cleared. Asking for it also reloads a lost one.
void CIwMaterial::SetTexture(CIwTexture* texture) { texture_ = texture ? texture->EngineTextureID() : nullptr; }

// The reference is good only until the next batch is appended, which may move the nodes.
TRenderNode& RenderNode() { return renderNodes.empty() ? renderNodes.emplace_back() : renderNodes.back(); }

int ExtendQuads(TRenderNode& node, int count) {
    if (node.quads.empty() && count >= kVerticesPerQuad) {
        if (!spareQuads.empty()) {
            node.quads = std::move(spareQuads.back());
            spareQuads.pop_back();
        }
        // Overwrites old contents with fresh quads but keeps the capacity of a reused array. A
        // batch that already has quads never gets here, so later streams cannot resize it.
        node.quads.assign(count / kVerticesPerQuad, {});
    }
    return static_cast<int>(node.quads.size());
}

void IwGxSetMaterial(CIwMaterial material) { RenderNode().material = std::move(material); }

void IwGxSetVertStreamScreenSpace(const vector2d<float>* points, unsigned count) {
    // The engine's y grows upwards. If the screen's top lies at 320, a point at y = 20 ends up at
    // 300.
    const float top = Adaptation::EngineCoordinateFromScreen({0, 0}).y;
    WriteStream(count, [=](Engine::Vertex& vertex, size_t i) {
        vertex.x = points[i].x;
        vertex.y = top - points[i].y;
    });
}

void IwGxSetUVStream(const vector2d<float>* uv, unsigned count) {
    WriteStream(count, [=](Engine::Vertex& vertex, size_t i) {
        vertex.u = uv ? uv[i].x : 0;
        vertex.v = uv ? uv[i].y : 0;
    });
}

void IwGxSetColStream(const UserInterface::UIColour* colours, unsigned count) {
    WriteStream(count, [=](Engine::Vertex& vertex, size_t i) {
        vertex.colour =
            colours ? Engine::Colour{colours[i].r, colours[i].g, colours[i].b, colours[i].a} : Engine::kWhite;
    });
}

void IwGxDrawPrims(IwGxPrimType /*type*/, const unsigned short* /*indices*/, unsigned count) {
    TRenderNode& node = RenderNode();
    ExtendQuads(node, static_cast<int>(count));
    // EngineSprite skips quads without a texture, so untextured ones borrow the blank picture.
    if (!node.material.EngineTexture()) node.material.SetTexture(BlankTexture());
    renderNodes.emplace_back();
}

void IwGxDrawQuads(Engine::Blend blend, CIwTexture* texture, const vector2d<float>* points, const vector2d<float>* uv,
                   const UserInterface::UIColour* colours, unsigned count) {
    CIwMaterial material;
    // The material is new each time, so nothing carries over from the batch before.
    material.SetAlphaMode(blend);
    material.SetTexture(texture);
    IwGxSetMaterial(std::move(material));
    IwGxSetVertStreamScreenSpace(points, count);
    IwGxSetUVStream(uv, count);
    IwGxSetColStream(colours, count);
    IwGxDrawPrims(IwGxQuadList, nullptr, count);
}

void IwGxDrawText(std::shared_ptr<Engine::Label> label) {
    if (!label) return;
    const vector2d<float> at = Adaptation::EngineCoordinateFromScreen({label->Position().x, label->Position().y});
    label->SetPosition({at.x, at.y});
    RenderNode().label = std::move(label);
    renderNodes.emplace_back();
}

const std::vector<TRenderNode>& IwGxDrawRenderNodes() { return renderNodes; }

void IwGxClearState() {
    // Going from the back leaves the first batch's array last: batches A, B, C are stored as C, B,
    // A, and the next frame takes A first.
    for (; !renderNodes.empty(); renderNodes.pop_back()) {
        if (auto& quads = renderNodes.back().quads; !quads.empty()) spareQuads.push_back(std::move(quads));
    }
}

int IwGxTerminate() {
    // The nodes share ownership of textures, so they must go before the blank texture can really
    // be freed.
    IwGxClearState();
    spareQuads.clear();
    blankTexture.reset();
    return kS3eSuccess;
}
