/*
 * Turns a look file into a posed model. The constructor keeps the first look as the figure itself
 * and, when there are more, the last as its mount. Pose chooses a pose function by rig, scales the
 * result and seats it on the mount, posed for the same action and beat.
 */
#include "bake/models/figure.h"

#include "bake/models/characters/rigs.h"

namespace Bake {

Figure Figure::Transformed(const Transform& transform) const {
    Figure moved = {Model().Add(model, transform), Apply(transform, weapon), Apply(transform, body)};
    // The length of the transformed x axis stands for the whole scale, so transforms must scale
    // evenly.
    moved.shade = shade * glm::length(Vec3(transform[0]));
    for (Vec3 point : ruinPoints) moved.ruinPoints.push_back(Apply(transform, point));
    return moved;
}

Path LookFile(EnumCBody kind) {
    return Path(kLookFolder) / (ObjectGenerator::StringToEnumCBodyConversion::ToString(kind) + ".look");
}

Character::Character(const Content& content, EnumCBody kind) {
    const std::vector<Look> looks = ReadLooks(content.FullPath(LookFile(kind)));
    look_ = std::make_shared<Look>(looks.front());
    if (looks.size() > 1) mount_ = std::make_shared<Look>(looks.back());
}

Figure Character::Pose(Action action, float beat) const {
    Figure figure;
    switch (look_->rig) {
    case Rig::Biped: figure = PoseBiped(*look_, action, beat, mount_ != nullptr); break;
    case Rig::Beast: figure = PoseBeast(*look_, action, beat).figure; break;
    case Rig::Dragon: figure = PoseDragon(*look_, action, beat); break;
    case Rig::Splash: figure = PoseSplash(*look_, beat); break;
    }
    figure = figure.Transformed(Scale(look_->size));
    if (!mount_) return figure;

    const auto [mount, saddle] = PoseBeast(*mount_, action, beat);
    // The saddle is in the mount's unscaled units. Scaling down first and up afterwards enlarges
    // only its offset: with a mount of size 2, a saddle 3 high lifts the rider by 6 without
    // doubling the rider.
    figure = figure.Transformed(Scale(mount_->size) * saddle * Scale(1 / mount_->size));
    figure.model.Add(mount.model, Scale(mount_->size));
    figure.body = mount.body * mount_->size;
    figure.shade = mount.shade * mount_->size;
    return figure;
}

}  // namespace Bake
