// How a tower puts its projectiles into the world: a shot at a target, and the animation of an upgrade.
#pragma once

#include "core/ref.h"
#include "core/vector.h"
#include "model/characteristics.h"
#include "model/weapon_kind.h"

class CBody;
namespace ParticleEngine {
class BaseParticleManager;
}

struct TowerShot {
    ObjectGenerator::EnumWeapon kind = ObjectGenerator::EnumWeapon::None;
    int level = 0;  // of the tower
    vector3d from;  // the tower's weapon point
    AutoRef<CBody> target;
    AutoRef<CBody> shooter;
    Model::HitCharacteristic hit;
    float splashRadius = 0;  // the splash hits every attackable unit within it
};

// Fires the shot and hands it to the world and the renderer; empty when the weapon makes no projectile.
AutoRef<ParticleEngine::BaseParticleManager> LaunchTowerShot(const TowerShot& shot);
// Starts the animation that rises from `from` to `to` while a tower changes to its next level.
AutoRef<ParticleEngine::BaseParticleManager> LaunchUpgradeAnimation(ObjectGenerator::EnumWeapon kind, float sizeFactor,
                                                                    vector3d from, vector3d to, vector3d direction);
