/*
 * Keeps a pool of textures by size, and a set of those on loan. A request first gives back the
 * slot's texture if its size is wrong, then borrows an idle one that fits or adds a new one.
 * Giving back only takes the texture out of the set; it stays in the pool, which owns it, until
 * everything is freed.
 */
#include "render/scene/rendering_texture_manager.h"

#include <algorithm>

#include "platform/graphics/texture.h"
#include "render/graphics_mode.h"

namespace {

bool HasSize(CIwTexture* texture, vector2d<int> size) {
    return texture && texture->GetWidth() == size.x && texture->GetHeight() == size.y;
}

}  // namespace

RenderingTextureManager::RenderingTextureManager() = default;
RenderingTextureManager::~RenderingTextureManager() = default;

void RenderingTextureManager::GetTexture(CIwTexture*& slot, vector2d<int> size) {
    // Raises the size to at least 1 x 1 before it is compared or looked up, so a request for 0 x
    // 50 keeps finding its 1 x 50 texture.
    CheckSize(size);
    FreeUseIfNeccessary(slot, size);
    if (!slot) slot = GetToUseTexture(size);
}

void RenderingTextureManager::FreeUseIfNeccessary(CIwTexture*& slot, vector2d<int> size) {
    if (!HasSize(slot, size)) FreeUseTexture(slot);
}

// A null slot changes nothing, since null is never in the set.
void RenderingTextureManager::FreeUseTexture(CIwTexture*& slot) { inUse_.erase(std::exchange(slot, nullptr)); }

CIwTexture* RenderingTextureManager::GetToUseTexture(vector2d<int> size) {
    const auto [first, last] = pool_.equal_range({size.x, size.y});
    const auto idle =
        std::find_if(first, last, [&](const auto& entry) { return !inUse_.contains(entry.second.get()); });
    CIwTexture* texture = idle != last ? idle->second.get() : AddTexture(size);
    inUse_.insert(texture);
    return texture;
}

CIwTexture* RenderingTextureManager::AddTexture(vector2d<int> size) {
    auto texture = std::make_unique<CIwTexture>();
    // No data means zeros: filtering reaches the texels that the last tile leaves unused.
    texture->CopyFromBuffer(size.x, size.y, imageMapFormat, size.x * COMPONENT_MAP_SIZE, nullptr);
    texture->mipMapping = false;
    texture->keepData = true;
    texture->Upload();
    return pool_.emplace(std::pair(size.x, size.y), std::move(texture))->second.get();
}

void RenderingTextureManager::CheckSize(vector2d<int>& size) { size = {std::max(size.x, 1), std::max(size.y, 1)}; }

void RenderingTextureManager::FreeResources() {
    inUse_.clear();
    pool_.clear();
}
