// The projection between the field (x, y on the ground, z up) and the map's picture (pixels, and a depth that grows
// towards the viewer), and the eight directions in which bodies are drawn.
#pragma once

#include <string>

#include "core/singleton.h"
#include "core/vector.h"

struct CameraFile;
namespace Model {
class EventArg;
}

class Camera : public IUnknownObject, public SingletonBase<Camera> {
public:
    // The angle of a step between cells, at 3 * dy + dx + 4.
    static constexpr int angleOfDirection[9] = {225, 270, 315, 180, 0, 0, 135, 90, 45};
    // Each component of `step` is -1, 0 or 1.
    static constexpr int AngleOfStep(vector2d<int> step) { return angleOfDirection[3 * step.y + step.x + 4]; }
    // The direction of (v.x, v.y) as one of 0, 45, ... 315 degrees; 0 for a vector without length.
    static int GetAngle(vector3d v);

    // Starts with the camera file at the root of the assets, which serves the menus' effects.
    Camera();
    ~Camera() override;

    // A missing or damaged file, or one whose projection flattens the field, is logged and leaves the matrices as
    // they were.
    bool LoadFromFile(const std::string& path);
    bool Load(const CameraFile& file);
    void OnGameScalingFactorCanged(IUnknownObject* sender, Model::EventArg* arg);

    // A field point as (x, y, depth): in map pixels, or in the screen pixels of the current zoom.
    vector3d Project(vector3d point) const { return Transform(projection, point); }
    vector3d ProjectReal(vector3d point) const { return Transform(realProjection, point); }

    // The inverses of those two.
    vector3d FromScreenToGameField(vector3d point) const { return Solve(inverse_, point - screenOrigin); }
    vector3d FromScreenToGameFieldScreen(vector3d point) const { return Solve(realInverse_, point - realOrigin); }
    float FromScreenToGameFieldZ(float x, float y, float depth) const { return FromScreenToGameField({x, y, depth}).z; }

    // The depth of a sprite's pixel, given that of its anchor. Sprites face the camera, so it is the same.
    float GetZdephOffset(vector2d<int> /*anchor*/, vector2d<int> /*pixel*/, float depth) const { return depth; }

    const std::string& FileName() const { return fileName_; }

    // The images of the field's three axes and of its origin, each as (x, y, depth). Only the camera writes these.
    float projection[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}};
    float realProjection[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}};
    vector3d screenOrigin;  // the last row of `projection`
    vector3d realOrigin;    // the last row of `realProjection`
    vector2d<float> fileOffset;
    vector2d<float> fileExtra;
    float scaleX = 0;
    float scaleY = 0;
    float depthPerScreenY = 0;  // along the field's vertical

private:
    static vector3d Row(const float (&row)[3]) { return {row[0], row[1], row[2]}; }
    static vector3d Transform(const float (&m)[4][3], vector3d p) {
        return Row(m[0]) * p.x + Row(m[1]) * p.y + Row(m[2]) * p.z + Row(m[3]);
    }
    static vector3d Solve(const float (&m)[3][3], vector3d p) {
        return {Dot(Row(m[0]), p), Dot(Row(m[1]), p), Dot(Row(m[2]), p)};
    }

    // Transposed: each row gives one field coordinate.
    float inverse_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float realInverse_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::string fileName_;
};
