/*
 * Breaks the picture of a control into the cells of a grid and drives them apart. Calculate copies
 * the picture and builds the grid, initPolicy turns one cell after another into a piece,
 * updatePolicy speeds the piece up, and vertexProcImp draws it as a turned quad. The control and
 * the cell size must be set before Calculate, because the grid, the cell count and the picture
 * coordinates all have to agree. The break point and the depth must be set before the first piece
 * is born.
 */
#include "particles/screen/image_destruction_effect.h"

#include "particles/pool/spawn.h"
#include "platform/display_manager.h"
#include "ui/drawing/texture.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<Colour> kColour[] = {
    {0, {255, 255, 255, 255}},
    {0.2f, {255, 255, 255, 255}},
    {0.6f, {255, 255, 255, 192}},
    {1, {255, 255, 255, 0}},
};
constexpr Look kLook{.colour = kColour};

constexpr float kDepthPerIndex = 256;
constexpr float kWeakestPush = 0.0005f;
constexpr float kStrongestPush = 0.002f;
// The push ripples with the distance from the break point, by one radian in this many view pixels.
constexpr float kRippleLength = 20;
// Keeps the push finite for the piece right under the finger.
constexpr float kLeastDistance = 0.001f;

// Somewhere in the middle three fifths between two neighbours.
float Jitter(float before, float after) { return before + (after - before) * (Math::RandomFloat() + 0.35f) / 1.7f; }

}  // namespace

pImageDestructionEffect::pImageDestructionEffect(const Properties*)
    : UIParticleEffect(512), image_(MakeRef<UserInterface::UITextureProxy>()) {}

void pImageDestructionEffect::SetPointerXY(const vector2d<int>& point) {
    breakPoint_ = DisplayManager::Instance()->ConvertRealToScreenSizeFloatOrigin(ToFloat(point));
}

void pImageDestructionEffect::Separator(vector2d<int> size) {
    // Multiplies before dividing, so that whole numbers lose less: 10 view pixels at a ratio of 3
    // to 2 become 15. The least size of 1 keeps CellCount from dividing by zero.
    const DisplayManager& display = *DisplayManager::Instance();
    cellSize_ = {std::max(size.x * display.baseUiWidth / display.baseViewWidth, 1),
                 std::max(size.y * display.baseUiHeight / display.baseViewHeight, 1)};
}

CIwTexture* pImageDestructionEffect::Texture() const { return image_->Texture().Get(); }

vector2d<int> pImageDestructionEffect::CellCount() const {
    // Rounds up, so a narrower last cell covers the remainder: a length of 100 with cells of 32
    // gives 4 cells, the last one 4 wide. A length of 0 still gives 1.
    const auto cells = [](int length, int cell) { return std::max((length + cell - 1) / cell, 1); };
    return {cells(area_.size.x, cellSize_.x), cells(area_.size.y, cellSize_.y)};
}

vector2d<float> pImageDestructionEffect::CellOrigin(vector2d<int> cell) const {
    return ToFloat(vector2d<int>{cell.x * cellSize_.x, cell.y * cellSize_.y});
}

// Goes upper left, lower left, lower right, upper right. The picture coordinates and the drawn
// quad both rely on this order. The cell must lie within CellCount, as the grid has just one more
// row and column than that.
Corners<vector2d<float>> pImageDestructionEffect::CellCorners(vector2d<int> cell) const {
    const auto& upper = grid_[cell.y];
    const auto& lower = grid_[cell.y + 1];
    return {upper[cell.x], lower[cell.x], lower[cell.x + 1], upper[cell.x + 1]};
}

float pImageDestructionEffect::Depth() const { return static_cast<float>(depthIndex_) * kDepthPerIndex; }

int pImageDestructionEffect::GetDimention() {
    if (!ControlElement()) return 1;
    // CellCount reads area_, so the size is refreshed first and this works before Calculate. A
    // control of 100 by 64 with cells of 32 has 4 by 2 cells, hence 15 points for 8 pieces.
    area_.size = AreaOf(ControlElement()).size;
    const vector2d<int> cells = CellCount();
    return (cells.x + 1) * (cells.y + 1);
}

void pImageDestructionEffect::Calculate() {
    const UserInterface::ControlElement* control = ControlElement();
    if (!control) return;
    if (const auto background = control->GetBackground()) background->CopyTextureData(*image_);
    area_ = AreaOf(control);
    // Emptied before the size test, so an empty control is left without a grid and initPolicy ends
    // the emission.
    grid_.clear();
    if (area_.size.x <= 0 || area_.size.y <= 0) return;

    vector2d<float> uv0;
    vector2d<float> uv1;
    image_->GetScalingUvs(uv0, uv1, ToFloat(area_.size));
    image_->AbsoluteUv0(uv0);
    image_->AbsoluteUv1(uv1);
    BuildGrid();
}

void pImageDestructionEffect::BuildGrid() {
    const vector2d<int> cells = CellCount();
    const vector2d<float> size = ToFloat(area_.size);
    grid_.assign(cells.y + 1, std::vector<vector2d<float>>(cells.x + 1));
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const vector2d<float> point = CellOrigin({column, row});
            // The last column and row are held to the control's edge: a width of 100 with cells of
            // 32 puts the points at 0, 32, 64, 96 and 100.
            grid_[row][column] = {std::min(point.x, size.x), std::min(point.y, size.y)};
        }
    }
    // Only inner points move, so the outline stays straight. Each lands between its left and upper
    // neighbours, which have already moved, and its right and lower ones, which have not, so
    // points keep their order along a row or column. Between 0 and 64 a point lands from about 13
    // to 51.
    for (int row = 1; row < cells.y; ++row) {
        for (int column = 1; column < cells.x; ++column) {
            grid_[row][column].x = Jitter(grid_[row][column - 1].x, grid_[row][column + 1].x);
            grid_[row][column].y = Jitter(grid_[row - 1][column].y, grid_[row + 1][column].y);
        }
    }
}

vector3d pImageDestructionEffect::RandomPush(vector2d<float> viewPoint, vector3d position) const {
    const vector3d towards = (EffectScene::Current().MapToField(AtDepth(breakPoint_, Depth())) - position).normilize();
    const float phase = std::max(FastLength(breakPoint_ - viewPoint), kLeastDistance) / kRippleLength;

    vector3d push = Spread(towards / 1000, {0.0001f, 0.0001f, 0.0001f});
    const float ripple = fast_cos(phase * RandomRange(0.95f, 1.05f));
    // Weakens with distance and ripples. At 100 view pixels the phase is 5 and the divisor 1; with
    // the random factors at 1 the cosine is about 0.28, so a push of 0.001 becomes about 0.0012.
    // Close to the break point the divisor is tiny, and the clamp below sets the strength.
    push *= (RandomRange(0.8f, 1.2f) + 0.8f * ripple) / (phase / 5);
    const float strength = push.getLength();
    // Written as a negation so that NaN is caught along with zero; either would spoil the division
    // below.
    if (!(strength > 0)) return {kWeakestPush, 0, 0};
    return push * (std::clamp(strength, kWeakestPush, kStrongestPush) / strength);
}

void pImageDestructionEffect::initPolicy(Piece& piece) {
    const vector2d<int> cells = CellCount();
    // Cells are used up row by row: with 4 columns, piece 6 takes column 2 of row 1. Once they are
    // used up, or when there is no grid, emission stops.
    if (grid_.empty() || piecesCreated_ >= cells.x * cells.y) {
        RemainingCountOfEmmit(0);
        return;
    }
    piece.cell = {piecesCreated_ % cells.x, piecesCreated_ / cells.x};
    // The regular corner of the cell, not the jittered one. vertexProcImp measures the corners
    // from the same CellOrigin, so an unturned piece sits in its place in the picture.
    const vector2d<float> corner = ToFloat(area_.origin) + CellOrigin(piece.cell);
    piece.position = UiPointToField(corner, Depth());
    std::ranges::transform(CellCorners(piece.cell), piece.ownUvs.begin(), [&](vector2d<float> point) {
        return image_->UvAt({point.x / static_cast<float>(area_.size.x), point.y / static_cast<float>(area_.size.y)});
    });
    piece.SetLife(1200 * RandomRange(0.7f, 1.3f));
    // The corner is converted to view pixels because breakPoint_ is kept in them.
    piece.push = RandomPush(DisplayManager::Instance()->ConvertRealToScreenSizeFloatOrigin(corner), piece.position);
    // Pieces that are pushed harder also gather spin faster, in either direction.
    piece.spin = piece.push.getLength() * RandomRange(-F_PI / 8, F_PI / 8) / 50000;
    ApplyLook(piece, kLook);
    CountPiece();
}

// The control goes on drawing the rows that have not broken yet.
void pImageDestructionEffect::CountPiece() {
    const vector2d<int> cells = CellCount();
    if (++piecesCreated_ == cells.x * cells.y) RemainingCountOfEmmit(0);
    if (UserInterface::ControlElement* control = ControlElement()) {
        // Whole-number division counts finished rows only: 6 pieces in 4 columns make 1 row, which
        // in a grid of 2 rows hides the upper half. A row is thus drawn by the control until its
        // last piece is born.
        const int brokenRows = piecesCreated_ / cells.x;
        control->SetDrawFrom({0, static_cast<float>(brokenRows) / static_cast<float>(cells.y)});
    }
}

void pImageDestructionEffect::updatePolicy(Piece& piece, float ms) {
    ApplyLook(piece, kLook);
    piece.Fly(ms);
    // The push points at the break point, so subtracting it drives the piece away. A push of 0.001
    // changes the speed by 1 in 1000 ms.
    piece.velocity -= piece.push * ms;
    piece.Turn(ms);
    piece.angularSpeed += piece.spin * ms;
    // The piece at the front of the pool sets the progress. Taking the maximum keeps it from
    // falling back if a younger piece comes to lie there.
    if (&piece == Particles().data()) progress_ = std::max(progress_, piece.Age());
}

// A piece turns about the corner of its cell.
void pImageDestructionEffect::vertexProcImp(const Piece& piece, vector3d point, Colour colour, int first) {
    const vector2d<float> pivot = ConvertScreenToRealSizeFloat(WithoutDepth(point));
    const vector2d<float> origin = CellOrigin(piece.cell);
    Corners<vector2d<float>> corners = CellCorners(piece.cell);
    for (vector2d<float>& corner : corners) {
        // Moves the pivot to zero, turns, then moves to the place on the screen; in another order
        // the piece would swing about a distant point.
        corner -= origin;
        rotateFast2dVector(corner, {}, piece.angle);
        corner = ToFloat(WholePixels(pivot + corner));
    }
    AddQuad(first, corners, piece.ownUvs, {colour, colour, colour, colour});
}

}  // namespace ParticleEngine
