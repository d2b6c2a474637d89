// Lends out the textures that carry the window to the screen. They are kept by size, because a pinch changes the tile
// layout every frame and keeps coming back to the same few sizes.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "core/vector.h"

class CIwTexture;
class IsometryGraphicEngine;

// A slot is null or a texture on loan.
class RenderingTextureManager {
public:
    RenderingTextureManager();
    ~RenderingTextureManager();

    void SetOwner(IsometryGraphicEngine* owner) { owner_ = owner; }

    // Leaves the slot with a texture of that size, its own if that fits.
    void GetTexture(CIwTexture*& slot, vector2d<int> size);
    // Takes back the slot's texture unless it has that size.
    void FreeUseIfNeccessary(CIwTexture*& slot, vector2d<int> size);
    void FreeUseTexture(CIwTexture*& slot);
    // Lends an idle texture, or else a new one.
    CIwTexture* GetToUseTexture(vector2d<int> size);
    // Adds a black texture to the pool.
    CIwTexture* AddTexture(vector2d<int> size);
    static void CheckSize(vector2d<int>& size);
    // Deletes every texture, also those on loan: clear the slots with it.
    void FreeResources();

private:
    std::multimap<std::pair<int, int>, std::unique_ptr<CIwTexture>> pool_;
    std::set<CIwTexture*> inUse_;
    IsometryGraphicEngine* owner_ = nullptr;
};
