#include "game/field/camera.h"

#include <cstring>
#include <vector>

#include "core/log.h"
#include "core/matrix.h"
#include "game/field/camera_file.h"
#include "model/game_event.h"
#include "platform/display_manager.h"
#include "platform/files.h"

namespace {

void ScaleColumns(float (&matrix)[4][3], float scaleX, float scaleY) {
    for (auto& row : matrix) {
        row[0] *= scaleX;
        row[1] *= scaleY;
    }
}

}  // namespace

int Camera::GetAngle(vector3d v) {
    constexpr int kOctant = 45;
    const int degrees = RoundHalfAway(kOctant * OctantAngle(v.x, v.y));
    return (degrees + kOctant / 2) / kOctant * kOctant % 360;
}

Camera::Camera() {
    LoadFromFile(kCameraFileName);
    ObserveGameEvent(GameEventScalingFactorChanged, this, &Camera::OnGameScalingFactorCanged);
}

Camera::~Camera() { StopObservingGameEvents(this); }

bool Camera::LoadFromFile(const std::string& path) {
    fileName_ = path;
    std::vector<std::uint8_t> bytes;
    if (!ReadAllFile(GetResourceImagePath(path), bytes)) return false;

    const auto file = ReadCameraFile(bytes);
    if (!file) {
        Log("%s: the camera file is short or damaged", path.c_str());
        return false;
    }
    Load(*file);
    return true;
}

void Camera::Load(const CameraFile& file) {
    fileOffset = {file.offset[0], file.offset[1]};
    fileExtra = {file.extra[0], file.extra[1]};
    scaleX = file.scaleX * DisplayManager::ScaleGraphics();
    scaleY = file.scaleY * DisplayManager::ScaleGraphics();

    std::memcpy(projection, file.projection, sizeof projection);
    projection[3][0] -= fileOffset.x;
    projection[3][1] -= fileOffset.y;
    ScaleColumns(projection, scaleX, -scaleY);  // the file's y points up
    OnGameScalingFactorCanged(nullptr, nullptr);
}

void Camera::OnGameScalingFactorCanged(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) {
    const DisplayManager& display = *DisplayManager::Instance();
    std::memcpy(realProjection, projection, sizeof projection);
    ScaleColumns(realProjection, static_cast<float>(display.uiWidth) / static_cast<float>(display.viewWidth),
                 static_cast<float>(display.uiHeight) / static_cast<float>(display.viewHeight));

    InverseMatrix3x3(realInverse_, realProjection);
    InverseMatrix3x3(inverse_, projection);
    realOrigin = Row(realProjection[3]);
    screenOrigin = Row(projection[3]);
    depthPerScreenY = projection[2][2] / projection[2][1];
}
