/*
 * Builds game bodies from a table: each creatable kind has one row in kSheets, found by the kind's
 * index. Create reads the row, loads its animation layers, calls the row's controller maker, hands
 * the controller its level data and sounds, and attaches it to the body. The small constexpr
 * helpers fill rows that follow a common pattern, while rows that differ are written out. The
 * order of the rows matters, and the build checks it. The factory also owns the level data and
 * sound factories that Create draws on, and Initialize installs a fresh one.
 */
#include "objects/body_factory.h"

#include <concepts>

#include "game/level/level_specific_data.h"
#include "objects/blood_effect_controller.h"
#include "objects/body.h"
#include "objects/buildings/fence_controller.h"
#include "objects/buildings/gate_controller.h"
#include "objects/monsters/archer_controller.h"
#include "objects/monsters/defender_controller.h"
#include "objects/monsters/dragon_controller.h"
#include "objects/monsters/monster_controller.h"
#include "objects/monsters/special_monsters.h"
#include "objects/placement/fence_pointer_controller.h"
#include "objects/placement/tower_pointer_controller.h"
#include "objects/towers/tower_controller.h"
#include "render/animation/animation_object_manager.h"
#include "render/animation/movement_animation.h"
#include "sound/sound_factories.h"

namespace ObjectGenerator {
namespace {

// Declared ahead because the two types refer to each other: a sheet holds a MakeController, and a
// MakeController takes a sheet.
struct BodySheet;
using MakeController = AutoRef<BaseController> (*)(const BodySheet&);

// Says where Create gets the level data, and with it which base class Create casts the controller
// to. A row with None gets no level data.
enum class Levels {
    None,
    Monster,   // the kind's one level, with life and reward scaled to the level and difficulty
    Building,  // the levels that the level being played allows, as they are
};

// How one kind is put together. A field that a row leaves out keeps the controller's own default.
struct BodySheet {
    // Must match the row's place in kSheets, since lookups go by index and do not search for the
    // kind.
    EnumCBody kind = NoneObject;
    MakeController controller = nullptr;  // none: a bare body that only names an animation
    EnumCBody body = NoneObject;          // whose animation the body layer plays; none for no layer
    EnumCBody shadow = NoneObject;
    bool baked = false;     // drawn into the background, and again only when it changes
    bool softEdge = false;  // fades out behind scenery
    Levels levels = Levels::None;
    // When false, Create gives the controller no sound helper, as for the blood splashes and the
    // two placement pointers.
    bool sounds = true;
    // Zero counts as left out, so a row cannot ask for a radius of 0 explicitly; it gets the
    // controller's default.
    int occupancyRadius = 0;
    EnumCBody leftover = NoneObject;  // the blood splash a dying walker leaves
    bool handEffect = false;          // a shooter holds a separate effect during its wind-up
    bool fireBalls = false;           // a dragon throws projectiles instead of breathing fire
    TowerController::EffectKinds towerEffects = {};
    EnumEffect destruction = EnumEffect::None;
    int distinctTargets = 0;  // a tower spreads its shots over that many monsters
};

// Each controller class gets its own instance of this function, and the row stores a pointer to
// it. The constexpr conditions drop calls to setters that T does not have, so one body serves all
// classes. A field that does not apply to T is ignored without a message: an occupancyRadius on a
// tower row, for example, would compile and do nothing.
template <class T>
AutoRef<BaseController> Make(const BodySheet& sheet) {
    auto controller = MakeRef<T>();
    if constexpr (std::derived_from<T, BaseMonsterController>) {
        if (sheet.occupancyRadius != 0) controller->SetOccupancyRadius(sheet.occupancyRadius);
    }
    // Only walking monsters leave blood this way. The leftover is itself a creatable kind with its
    // own row, so it has to be one that this factory can build.
    if constexpr (std::derived_from<T, MonsterController>) {
        if (sheet.leftover != NoneObject) controller->SetLeftoverKind(sheet.leftover);
    }
    if constexpr (std::derived_from<T, ArcherController>) {
        if (sheet.handEffect) controller->SetHeldMode(ArcherController::HeldMode::HandEffect);
    }
    if constexpr (std::derived_from<T, DragonController>) {
        if (sheet.fireBalls) controller->SetAttackMode(DragonController::AttackMode::FireBalls);
    }
    if constexpr (std::derived_from<T, TowerController>) {
        // Set without a condition, unlike the other fields: a tower row that left towerEffects out
        // would hand over the empty value instead of keeping the controller's own.
        controller->SetEffectKinds(sheet.towerEffects);
        // Only the TowerDecelerate row sets this, to 8; for the other towers the 0 skips the call
        // and the controller's own number stays.
        if (sheet.distinctTargets > 0) controller->SetNumberOfDistinctAttackedObject(sheet.distinctTargets);
    }
    if constexpr (std::derived_from<T, BuildingController>) {
        // BuildingController passes the kind on to its destruction process and drops it when there
        // is none, so a building class that wants this effect must have made its process by the
        // end of its constructor.
        if (sheet.destruction != EnumEffect::None) controller->DestructionEffect(sheet.destruction);
    }
    return controller;
}

// Every tower rises in dust, falls in smoke and is upgraded by the same bolt; some glow on their weapon point.
constexpr TowerController::EffectKinds TowerEffects(EnumEffect decoration) {
    return {.build = EnumEffect::DirtEffect,
            .death = EnumEffect::TowerExplosionSmokeEffect,
            .upgrade = EnumWeapon::TowerUpdate,
            .decoration = decoration};
}

// The kind serves as both the identity and the body animation. A radius of 0, as for Goblin,
// leaves the controller's default; the bosses pass 3.
constexpr BodySheet Walker(EnumCBody kind, int occupancyRadius, EnumCBody leftover) {
    return {.kind = kind,
            .controller = Make<MonsterController>,
            .body = kind,
            .levels = Levels::Monster,
            .occupancyRadius = occupancyRadius,
            .leftover = leftover};
}

// A walker with a wind-up effect in its hand. The controller is a parameter because plain archers
// and the lightning shamans run different classes.
template <class T>
constexpr BodySheet Shooter(EnumCBody kind, int occupancyRadius, EnumCBody leftover) {
    return {.kind = kind,
            .controller = Make<T>,
            .body = kind,
            .levels = Levels::Monster,
            .occupancyRadius = occupancyRadius,
            .leftover = leftover,
            .handEffect = true};
}

// Sets neither a blood splash nor a radius, so a dragon keeps its controller's defaults for both.
// With fireBalls false, as for DragonBlack, the attack mode is also left alone.
constexpr BodySheet Dragon(EnumCBody kind, bool fireBalls) {
    return {.kind = kind,
            .controller = Make<DragonController>,
            .body = kind,
            .levels = Levels::Monster,
            .fireBalls = fireBalls};
}

// The shadow may be NoneObject, as for TowerLightning; AddLayer then adds no shadow layer.
constexpr BodySheet Tower(EnumCBody kind, EnumCBody shadow, EnumEffect decoration, EnumEffect destruction) {
    return {.kind = kind,
            .controller = Make<TowerController>,
            .body = kind,
            .shadow = shadow,
            .baked = true,
            .softEdge = true,
            .levels = Levels::Building,
            .towerEffects = TowerEffects(decoration),
            .destruction = destruction};
}

// Has no controller, so HasController is false for the kind and Create returns an empty CBody
// without layers, level data, sounds or a body type.
constexpr BodySheet Bare(EnumCBody kind) { return {.kind = kind}; }

constexpr EnumCBody kSmallBlood = BloodEffectSmall;
constexpr EnumCBody kBigBlood = BloodEffectMedium;

// When a kind is added, its row goes at the position given by its index. Fields must be named in
// the order BodySheet declares them, as designated initializers require.
constexpr BodySheet kSheets[] = {
    {.kind = BloodEffectSmall, .controller = Make<BloodEffectController>, .body = BloodEffectSmall, .sounds = false},
    {.kind = BloodEffectMedium, .controller = Make<BloodEffectController>, .body = BloodEffectMedium, .sounds = false},
    Walker(OrcFastToasted, 0, kSmallBlood),
    Walker(OrcFastToastedBoss, 3, kBigBlood),
    Shooter<ArcherController>(OrcHeavyArcher, 2, kSmallBlood),
    Shooter<ShamanMegaBossController>(OrcShamanLightning, 2, kSmallBlood),
    Walker(Goblin, 0, kSmallBlood),
    Walker(GoblinBoss, 3, kBigBlood),
    Walker(OrcWarrior, 0, kSmallBlood),
    Walker(OrcNinja, 0, kSmallBlood),
    Walker(OrcWarriorBoss, 3, kBigBlood),
    Shooter<ArcherController>(OrcShaman, 2, kSmallBlood),
    Shooter<ShamanMegaBossController>(OrcShamanMegaBoss, 6, kBigBlood),
    Dragon(DragonBlack, false),
    {.kind = Kamikaze,
     .controller = Make<KamikazeController>,
     .body = Kamikaze,
     .levels = Levels::Monster,
     .leftover = kSmallBlood},
    {.kind = KamikazeBoss,
     .controller = Make<KamikadzeBossController>,
     .body = KamikazeBoss,
     .levels = Levels::Monster,
     .occupancyRadius = 4,
     .leftover = kBigBlood},
    Shooter<ArcherController>(OrcArcher, 2, kSmallBlood),
    Shooter<ArcherController>(OrcShamanBoss, 3, kBigBlood),
    Walker(OrcWarriorWithSwordAndSheet, 1, kSmallBlood),
    Walker(OrcWarriorWithSwordAndSheetBoss, 3, kBigBlood),
    {.kind = OrcWerewolf,
     .controller = Make<WerewolfController>,
     .body = OrcWerewolf,
     .levels = Levels::Monster,
     .leftover = kSmallBlood},
    Dragon(DragonRedSmall, true),
    Dragon(DragonRedBig, false),
    Dragon(DragonGreenSmall, true),
    Dragon(DragonGreenSmallLite, true),
    Dragon(DragonGreenBig, false),
    {.kind = OrcMegaBoss,
     .controller = Make<MegaBossController>,
     .body = OrcMegaBoss,
     .softEdge = true,
     .levels = Levels::Monster,
     .occupancyRadius = 4,
     .leftover = kBigBlood},
    Walker(OrcSpear, 3, kSmallBlood),
    // The decoration and the shadows are only ever layers of the towers.
    Bare(TowerFireDecorationWeapon),
    Bare(TowerCrossbowShadow),
    Bare(TowerArcherShadow),
    Bare(TowerFireShadow),
    Bare(TowerDecelerateShadow),
    Tower(TowerLightning, NoneObject, EnumEffect::None, EnumEffect::TowerFireDestructionEffect),
    // The ghost borrows the dragged tower's layers.
    {.kind = TowerPointer, .controller = Make<TowerPointerController>, .sounds = false},
    {.kind = FencePointer,
     .controller = Make<FencePointerController>,
     .body = FencePointer,
     .baked = true,
     .softEdge = true,
     .sounds = false},
    {.kind = Gate,
     .controller = Make<GateController>,
     .levels = Levels::Building,
     .destruction = EnumEffect::TowerFireDestructionEffect},
    {.kind = Defender,
     .controller = Make<DefenderController>,
     .body = Defender,
     .baked = true,
     .levels = Levels::Monster,
     .leftover = kSmallBlood,
     .handEffect = true},
    Tower(TowerArcher, TowerArcherShadow, EnumEffect::None, EnumEffect::TowerFireDestructionEffect),
    Tower(TowerFire, TowerFireShadow, EnumEffect::RingExplosion, EnumEffect::TowerDirtDestructionEffect),
    Tower(TowerCrossbow, TowerCrossbowShadow, EnumEffect::None, EnumEffect::TowerFireDestructionEffect),
    {.kind = TowerDecelerate,
     .controller = Make<TowerController>,
     .body = TowerDecelerate,
     .shadow = TowerDecelerateShadow,
     .baked = true,
     .softEdge = true,
     .levels = Levels::Building,
     .towerEffects = TowerEffects(EnumEffect::DecelerateWeapon),
     .destruction = EnumEffect::TowerDecelerateDestructionEffect,
     .distinctTargets = 8},
    {.kind = FenceWood,
     .controller = Make<FenceController>,
     .body = FenceWood,
     .baked = true,
     .softEdge = true,
     .levels = Levels::Building},
};

// Catches a kind added without a row, or a row without a kind.
static_assert(std::size(kSheets) == kCreatableKindCount);
// The lambda runs at compile time, so two swapped rows stop the build; otherwise asking for one
// kind would quietly give the body of another.
static_assert(
    [] {
        for (int k = 0; k < kCreatableKindCount; ++k) {
            if (Index(kSheets[k].kind) != k) return false;
        }
        return true;
    }(),
    "one sheet per kind, in the order of the kinds");

// Loads an animation and puts it on the body as the given layer. Body and shadow share the row's
// drawing settings, so a baked tower has a baked shadow too.
void AddLayer(CBody& body, ComplexAnimationType layer, EnumCBody animation, const BodySheet& sheet) {
    // Rows without a picture of their own, such as Gate and TowerPointer, end here with no layer
    // added.
    if (animation == NoneObject) return;
    AutoRef<MovementAnimation> tile = AnimationObjectManager::Instance()->LoadObject(animation);
    // The flag is only ever switched on here: a row that is not baked keeps whatever flag the
    // loaded object came with. The soft edge below is written either way.
    if (sheet.baked) tile->renderFlag = RENDER_FLAG::Baked;
    tile->SoftOcclusionEdge = sheet.softEdge;
    body.SetTile(tile, layer);
}

}  // namespace

// The test for a creatable kind comes first because it guards the index into the table.
bool HasController(EnumCBody kind) { return IsCreatable(kind) && kSheets[Index(kind)].controller != nullptr; }

// Calling this again starts over: the old instance is terminated before the new one, with its own
// level data and sound factories, takes its place.
void AbstractFactoryCBody::Initialize() {
    Terminate();
    instance = MakeRef<ConcreteFactoryCBody>();
}

// Makes the three helper factories for any concrete factory, so the accessors can dereference them
// without a check. MakeRef needs the complete sound factory type, which the header only declares.
AbstractFactoryCBody::AbstractFactoryCBody()
    : towerCharacteristics_(MakeRef<ConcreteFactoryTowerCharacteristic>()),
      monsterCharacteristics_(MakeRef<ConcreteFactoryMonsterCharacteristic>()),
      soundActions_(MakeRef<ConcreteFactoryCBodySound>()) {}

// Releases the helpers in this fixed order. Left to themselves, the members would go in reverse
// order of declaration: sounds, monsters, towers.
AbstractFactoryCBody::~AbstractFactoryCBody() {
    towerCharacteristics_.Reset();
    soundActions_.Reset();
    monsterCharacteristics_.Reset();
}

// The order is layers, controller, level data, sounds, and only then the controller joins the
// body, so it is attached with its data already in place.
AutoRef<CBody> ConcreteFactoryCBody::Create(EnumCBody kind) {
    // A kind outside the table gives an empty reference, which callers must be ready for.
    if (!IsCreatable(kind)) return {};
    const BodySheet& sheet = kSheets[Index(kind)];

    auto body = MakeRef<CBody>();
    // The kind has no controller, so the body goes back as it is, without even its type set.
    if (!sheet.controller) return body;
    AddLayer(*body, ComplexAnimationType::Body, sheet.body, sheet);
    AddLayer(*body, ComplexAnimationType::Shadow, sheet.shadow, sheet);

    // The maker has already applied the row's own settings when it returns; what follows depends
    // on the kind's level data and sounds.
    AutoRef<BaseController> controller = sheet.controller(sheet);
    if (sheet.levels == Levels::Building) {
        // The cast is not checked at run time, so a row with Levels::Building must name a
        // controller derived from BuildingController. SetLevelData copies the data, so each
        // building climbs its levels independently.
        static_cast<BuildingController&>(*controller).SetLevelData(TowerCharacteristics().Create(kind));
    } else if (sheet.levels == Levels::Monster) {
        // A copy: the shared data stay as compiled in, whatever the level makes of them.
        Model::MonsterLevelData levels = MonsterCharacteristics().Create(kind);
        LevelSpecificData::Instance()->ModificateMonsterLevelDataAccordingToLevelSpecData(levels);
        // Same rule as for buildings: a row with Levels::Monster must name a class derived from
        // BaseMonsterController.
        static_cast<BaseMonsterController&>(*controller).SetLevelData(levels);
    }
    if (sheet.sounds) controller->SetSoundActionHelper(SoundActions().Create(kind));

    body->SetController(controller);
    // Later code identifies the body by this type: the building panel and the tracking names both
    // read it back.
    body->SetBodyType(kind);
    return body;
}

}  // namespace ObjectGenerator
