/*
 * Loads the projection of a map and derives what is needed to convert points between field and
 * screen in both directions. Load() prepares the matrix aside and takes it over only once it
 * proves invertible, so a bad file changes no matrix. OnGameScalingFactorCanged() then makes the
 * zoomed copy, both inverses and the origins; it also runs when the scaling factor changes, and
 * must follow any change to `projection`.
 */
#include "game/field/camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/log.h"
#include "core/matrix.h"
#include "game/field/camera_file.h"
#include "model/game_event.h"
#include "platform/display_manager.h"
#include "platform/files.h"

namespace {

// Scales the screen x and y of all four rows, the origin's included, and leaves the depth in the
// third column alone.
void ScaleColumns(float (&matrix)[4][3], float scaleX, float scaleY) {
    for (auto& row : matrix) {
        row[0] *= scaleX;
        row[1] *= scaleY;
    }
}

// Whether the three axes of the field span the screen and its depth, so that the inverse exists and is finite.
bool IsInvertible(const float (&matrix)[4][3]) {
    const float determinant = determinantMatrix3x3(&matrix[0][0]);
    if (!std::isfinite(determinant) || determinant == 0) return false;
    // A determinant that is tiny but not 0 can still make the inverse overflow, hence the second
    // test.
    float inverse[3][3];
    InverseMatrix3x3(inverse, matrix);
    return std::all_of(&inverse[0][0], &inverse[0][0] + 9, [](float value) { return std::isfinite(value); });
}

}  // namespace

int Camera::GetAngle(vector3d v) {
    constexpr int kOctant = 45;
    const int degrees = RoundHalfAway(kOctant * OctantAngle(v.x, v.y));
    // Snaps to the nearest multiple of 45: 100 gives 122 / 45 = 2, so 90, while 350 gives 8, so
    // 360, which wraps to 0.
    return (degrees + kOctant / 2) / kOctant * kOctant % 360;
}

Camera::Camera() {
    // If this fails, the matrices remain the identities they start as.
    LoadFromFile(kCameraFileName);
    ObserveGameEvent(GameEventScalingFactorChanged, this, &Camera::OnGameScalingFactorCanged);
}

Camera::~Camera() { StopObservingGameEvents(this); }

bool Camera::LoadFromFile(const std::string& path) {
    // Kept even when loading fails, so FileName() tells which file was last asked for.
    fileName_ = path;
    std::vector<std::uint8_t> bytes;
    if (!ReadAllFile(GetResourceImagePath(path), bytes)) return false;  // the file layer has logged it

    const auto file = ReadCameraFile(bytes);
    if (!file) {
        Log("%s: the camera file is short or damaged", path.c_str());
        return false;
    }
    if (!Load(*file)) {
        Log("%s: the camera file flattens the field, so no screen point leads back to it", path.c_str());
        return false;
    }
    return true;
}

bool Camera::Load(const CameraFile& file) {
    const float nextScaleX = file.scaleX * DisplayManager::ScaleGraphics();
    const float nextScaleY = file.scaleY * DisplayManager::ScaleGraphics();
    float next[4][3];
    std::memcpy(next, file.projection, sizeof next);
    // The offset is in the file's units and so comes off before scaling: an origin at 500 with
    // offset 100 and scale 2 lands at 800.
    next[3][0] -= file.offset[0];
    next[3][1] -= file.offset[1];
    ScaleColumns(next, nextScaleX, -nextScaleY);  // the file's y points up
    if (!IsInvertible(next)) return false;

    fileOffset = {file.offset[0], file.offset[1]};
    fileExtra = {file.extra[0], file.extra[1]};
    scaleX = nextScaleX;
    scaleY = nextScaleY;
    std::memcpy(projection, next, sizeof projection);
    OnGameScalingFactorCanged(nullptr, nullptr);
    return true;
}

void Camera::OnGameScalingFactorCanged(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    // Starts from the unzoomed matrix each time, so that successive zooms don't multiply.
    std::memcpy(realProjection, projection, sizeof projection);
    const DisplayManager* display = DisplayManager::Instance();
    // Without a view size there is no ratio to divide out, and the real projection equals the
    // plain one.
    if (display && display->viewWidth > 0 && display->viewHeight > 0) {
        ScaleColumns(realProjection, static_cast<float>(display->uiWidth) / static_cast<float>(display->viewWidth),
                     static_cast<float>(display->uiHeight) / static_cast<float>(display->viewHeight));
    }

    InverseMatrix3x3(realInverse_, realProjection);
    InverseMatrix3x3(inverse_, projection);
    realOrigin = Row(realProjection[3]);
    screenOrigin = Row(projection[3]);
    // The field's vertical moves a point by [2][1] in screen y and [2][2] in depth: -2 and 1 give
    // -0.5 per pixel.
    depthPerScreenY = projection[2][1] != 0 ? projection[2][2] / projection[2][1] : 0;
}
