// Shatters the picture of a control: the cells of a jittered grid fly away from the point that the player touched.
#pragma once

#include <vector>

#include "particles/screen/ui_particle_effect.h"

namespace ParticleEngine {

struct ImageDestructionEffectParticle : CommonParticle {
    vector3d push;   // the acceleration, pointing at the break point
    float spin = 0;  // the angular acceleration
    vector2d<int> cell;
    Corners<vector2d<float>> ownUvs{};
};

// Its creator sets the break point, the depth, the cell size, the rate and a count that suffices, activates it, adds
// it to the control, and calls Capacity(GetDimention()) and Calculate().
class pImageDestructionEffect : public UIParticleEffect<ImageDestructionEffectParticle> {
public:
    explicit pImageDestructionEffect(const Properties* = nullptr);

    // The break point, in screen pixels.
    void SetPointerXY(const vector2d<int>& point);
    // Tells the pieces of nested controls apart in depth.
    void LevelOfDeph(int depthIndex) { depthIndex_ = depthIndex; }
    // The size of a piece, in view pixels.
    void Separator(vector2d<int> size);
    // The number of grid points over the control, which exceeds the number of pieces.
    int GetDimention();
    // Takes the control's picture and lays the grid over it.
    void Calculate();
    // From 0 to 1, over the life of the first piece.
    float PercentOfDestruction() const { return progress_; }

    // The picture's atlas.
    CIwTexture* Texture() const override;

private:
    using Piece = ImageDestructionEffectParticle;

    void vertexProcImp(const Piece& piece, vector3d point, Colour colour, int first) override;
    void initPolicy(Piece& piece) override;
    void updatePolicy(Piece& piece, float ms) override;

    vector2d<int> CellCount() const;
    vector2d<float> CellOrigin(vector2d<int> cell) const;
    Corners<vector2d<float>> CellCorners(vector2d<int> cell) const;
    void BuildGrid();
    float Depth() const;
    vector3d RandomPush(vector2d<float> viewPoint, vector3d position) const;
    void CountPiece();

    AutoRef<UserInterface::UITextureProxy> image_;
    ControlArea area_;
    int piecesCreated_ = 0;
    vector2d<int> cellSize_{1, 1};
    float progress_ = 0;
    vector2d<float> breakPoint_;  // in view pixels
    int depthIndex_ = 0;
    std::vector<std::vector<vector2d<float>>> grid_;  // rows of points in the control; none for an empty control
};

}  // namespace ParticleEngine
