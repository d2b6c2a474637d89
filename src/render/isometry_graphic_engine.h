// The battlefield's renderer. The map is a picture with a depth for each pixel. Buildings are baked into it, the part
// on screen is copied out, water and moving bodies are drawn over the copy in software, and the result goes to the
// screen as texture tiles, under the particle effects and the range ring. It also scrolls and zooms the view by touch.
//
// The sources are in scene/, one for each group of operations below.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "core/static_array.h"
#include "core/vector.h"
#include "model/colour.h"
#include "model/rect.h"
#include "platform/display_manager.h"
#include "platform/input/touch_base_responder.h"
#include "render/animation/animation_types.h"
#include "render/scene/rendering_texture_manager.h"
#include "render/scene/screen_box.h"
#include "render/sprite/blit.h"

class CBody;
class CIwTexture;
class WaveEngine;
namespace ParticleEngine {
class BaseParticleManager;
}

// Points are in map pixels unless said otherwise.
class IsometryGraphicEngine : public SingletonBase<IsometryGraphicEngine>, public TouchBaseResponder {
public:
    using EffectRef = AutoRef<ParticleEngine::BaseParticleManager>;

    // What does not fit is dropped.
    static constexpr int kMaxElements = 7656;
    static constexpr int kEffectTextureCount = 2;
    static constexpr int kMaxEffectsPerTexture = 2048;
    static constexpr int kMaxVertices = 100000;
    static constexpr int kMaxDrawnTiles = 128;

    // One layer of one body.
    struct StaticRenderElement : IUnknownObject {
        enum class BakeState { New, Baked, Leaving };

        AutoRef<CBody> body;
        UserInterface::UIRectInt area;  // what it covered when last baked
        ComplexAnimationType layer = ComplexAnimationType::Body;
        BakeState bakeState = BakeState::New;
    };
    using ElementRef = AutoRef<StaticRenderElement>;

    // The level (level.cpp).

    IsometryGraphicEngine();
    ~IsometryGraphicEngine() override;
    // Loads the map's picture, depths and water, and centres the view. On false the fault is logged, and the map is
    // black where the picture failed and infinitely far where the depths did.
    bool LoadFromFile(const char* name);
    // Drops every body and effect, and wipes the buildings from the map.
    void RestartLevel();
    // Drops every body and effect.
    void FreeResources();
    // Frees the tiles and the water.
    void CleanTexture();
    // While paused, the last picture stays on screen.
    void Pause() { renderState_ = false; }
    void Resume() { renderState_ = true; }
    bool IsRenderState() const { return renderState_ || previousRenderState_; }
    void OnGameScalingFactorCanged(IUnknownObject* sender, Model::EventArg* arg);
    vector2d<int> MapSize() const { return mapSize_; }

    // Bodies (sprites.cpp, baked_bodies.cpp).

    // Draws each layer that the body has now, until the body is deallocated.
    void PushObject(const AutoRef<CBody>& body);

    // The frame (submission.cpp, tiles.cpp).

    void render(int ms);
    // Ends the frame, once the interface has drawn its effects too.
    void ResetRenderingParam() { vertexCount_ = 0; }
    // Draws the effect until it is deallocated.
    void AddEffect(const EffectRef& effect);
    // Draws the caller's effects, which are placed on the screen and not on the map. Moves the live ones to the front
    // of the list and empties the other slots. Without a texture it takes that of the first effect.
    void VisializateEffect(EffectRef* list, int count, CIwTexture* texture);
    // Null while it is not loaded.
    CIwTexture* EffectTextureById(int id) const;

    // Scrolling and zooming (scrolling.cpp).

    // Moves the glide and the water on.
    void update(int ms);
    // Glides towards a point, given from the window's top-left corner; the window's centre lets the glide die out.
    // Returns the glide's duration.
    int CornerAnimationPoint(const vector2d<int>& point);
    // Stops the glide.
    void ResetAnimation();
    void ResetScrollParameters() { screenBox_.LowerLeft({0, 0}); }
    ScreenBox& GetScreenBox() { return screenBox_; }
    const ScreenBox& GetScreenBox() const { return screenBox_; }

    void OnBeginResponder(const Model::TouchArg& touch) override;
    void OnTouchBegin(const Model::TouchArg& touch) override;
    void OnTouchMove(const Model::TouchArg& touch) override;
    void OnTouchFinish(const Model::TouchArg& touch) override;
    void OnTouchCancel(const Model::TouchArg& touch) override;
    Model::TouchArg GetTouch(WeakRef<TouchBaseResponder> from, Model::TouchArg touch) override;
    bool isResponderForTouch(const Model::TouchArg& touch) override;
    Model::TouchArg ConvertToLocalArg(const Model::TouchArg& touch) override;
    Model::TouchArg ConvertFromLocalArg(const Model::TouchArg& touch) override;

    // Questions about the picture (picking.cpp).

    // Makes `body` the best if the point is on its sprite, and nearer there than the best so far or, at first, the map.
    void CheckBody(const AutoRef<CBody>& body, vector2d<int> point, AutoRef<CBody>* best) const;
    // The body point, in screen pixels from the view's corner.
    Model::TouchArg GetUITouchPoint(const AutoRef<CBody>& body) const;
    // On the map, widened by `margin`.
    bool IsPointAllocatedInScreen(const vector2d<int>& point, int margin) const;
    // In the window.
    bool IsPointAllocatedInScreenUser(const vector2d<int>& point) const {
        return screenBox_.Window().Contains(point.x, point.y);
    }
    // Whether a corner of the rectangle point +- half is in the window.
    bool IsPointAllocatedInScreenUser(const vector2d<int>& point, const vector2d<float>& half) const;
    // The depth of what was last drawn there, bodies included; the farthest depth outside the window.
    std::int16_t GetZDeph(vector2d<int> point) const;
    // Whether something at that depth would show.
    bool IsPointNearToCamera(vector2d<int> point, std::int16_t depth) const { return depth >= GetZDeph(point); }
    // Half the window's size.
    vector2d<int> GetCenterPosition() const;

private:
    using ElementList = StaticArray<ElementRef, kMaxElements>;
    using Rect = UserInterface::UIRectInt;

    struct Picture {
        void CopyRun(int to, const Picture& source, int from, int count) {
            std::copy_n(source.colours.data() + from, count, colours.data() + to);
            std::copy_n(source.depths.data() + from, count, depths.data() + to);
        }

        std::vector<std::uint16_t> colours;
        std::vector<std::int16_t> depths;
    };

    struct EffectList {
        std::array<EffectRef, kMaxEffectsPerTexture> effects;
        int count = 0;
    };

    struct Vertices {
        explicit Vertices(int capacity) : positions(capacity), uvs(capacity), colours(capacity) {}
        void SetQuad(int first, const PixelRect& rect, UserInterface::UIColour colour);

        std::vector<vector2d<float>> positions;
        std::vector<vector2d<float>> uvs;
        std::vector<UserInterface::UIColour> colours;
    };

    struct Glide {
        vector2d<float> velocity;  // map pixels per second
        vector2d<float> targetVelocity;
        int remainingMs = 0;
        int durationMs = 1;
    };

    void InitBaseScreenData();
    void ComputeScreenSizes();
    void LoadEffectTextures();
    void ResetMap(vector2d<int> size);
    void ResizeMap(vector2d<int> size);
    bool LoadPicture(const std::string& path);
    bool LoadDepths(const std::string& path);
    void GrowWindowCopy();

    void SweepElements();
    void RenderObjects();
    void SortOfObject(ElementRef* list, int count);
    void SortOfObjectRec(ElementRef* list, int first, int last);
    void RenderObject(CBody* body, ComplexAnimationType layer, std::uint16_t* colours, std::int16_t* depths,
                      vector2d<int> clipStart, vector2d<int> clipEnd, vector2d<int> bufferOffset,
                      vector2d<int> bufferSize, float z);
    void MultiThreadedRender(const SpriteView& sprite, const Placement& placement, const RenderTarget& target,
                             bool softEdge);

    void ResetStaticGrid();
    void ProcessStaticObjects();
    void TrackChanges(const ElementRef& element);
    void UpdateStaticGrid(const ElementRef& element, const Rect& dirty);
    void AddDirtyRectangle(const Rect& dirty);
    void renderStaticAreas();
    void CollectStaticElements(const Rect& rect);
    PixelRect GetDivisionRect(const Rect& rect) const;
    void CopyToTexelArea(vector2d<int> start, vector2d<int> end);

    void MadeScreenTexel();
    void MadeScreenTexel(vector2d<int> start, vector2d<int> end, int firstRow);
    void VisializateScene();
    void VisializateScene(vector2d<int> offset, EffectRef* list, int& count, bool withTiles, CIwTexture* texture);
    static void DeletedUnvalidResources(EffectRef* list, int& count);
    int PrepareEffectsToRender(vector2d<float> offset, EffectRef* list, int count);
    void RenderEmptyAreaRound();
    void RenderRangeRing(vector2d<float> offset);

    // Either draws the tiles, or provides their textures for the display's current layout.
    void Initialise(bool draw);
    void ProvideTiles();
    void DrawTiles();
    void UploadTile(CIwTexture& texture, vector2d<int> start, vector2d<int> size);
    void CalculateRectangle(std::uint8_t* destination, const vector2d<int>& destinationSize, const vector2d<int>& start,
                            vector2d<int> size) const;

    void CalculateScalingFactor(bool commit);
    bool DidDragStartOnView() const;
    vector2d<int> DragOffset(const Model::TouchArg& touch) const;

    static vector2d<int> ToScreenPixels(vector2d<int> mapPixels);
    static vector2d<int> ViewCorner();

    vector2d<int> mapSize_;
    Picture pristine_;  // as loaded
    Picture live_;      // with the baked bodies
    Picture window_;    // the window's part of `live_`, with this frame's water and moving bodies
    ScreenBox screenBox_{*this};
    bool renderState_ = false;
    bool previousRenderState_ = false;
    AutoRef<WaveEngine> water_;

    ElementList frameElements_;
    std::array<float, kMaxElements> sortKeys_{};
    DistanceMatrix distanceMatrix_;

    ElementList bakedElements_;
    vector2d<int> gridSize_;
    std::vector<std::vector<ElementRef>> staticGrid_;  // for each square of the map, the baked elements on it
    StaticArray<Rect, kMaxElements> dirtyRectangles_;
    ElementList areaElements_;  // those of the dirty rectangle being redrawn

    RenderingTextureManager texturePool_;
    std::array<std::array<CIwTexture*, DisplayManager::kMaxTiles>, DisplayManager::kMaxTiles>
        tiles_{};  // [row][column]
    Vertices tileVertices_{4 * kMaxDrawnTiles};

    std::array<std::unique_ptr<CIwTexture>, kEffectTextureCount> effectTextures_;
    std::array<EffectList, kEffectTextureCount> effectLists_;
    Vertices vertices_{kMaxVertices};  // of this frame's effects, bands and ring
    int vertexCount_ = 0;

    Glide glide_;
    float zoomScale_ = 1;
    float dragFactor_ = 1.5f;
};
