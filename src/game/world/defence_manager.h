// The player's gate and the defenders that guard it. The level is lost when the gate falls.
#pragma once

#include <span>
#include <string>

#include "core/property_bag.h"
#include "core/ref.h"
#include "core/static_array.h"

class CBody;
class GateController;
class TiXmlElement;
namespace Collision {
enum ID_TYPE_OF_COLLISION_PULL : int;
}

class DefenceManager : public virtual IUnknownObject {
public:
    static constexpr int kMaxDefenders = 32;

    DefenceManager();
    ~DefenceManager() override;

    // Puts numberOfDefendersProperty defenders on a random choice of the file's positions.
    // False, with a log line naming the file, when it is missing or malformed.
    bool LoadFromFile(const char* path, const Model::BasePropertyProcessor* props);
    bool RestartLevel();
    void FreeResources();

    // Posts the loss on every update while the gate is down.
    void update(int ms);
    void AddToCollisionPull(Collision::ID_TYPE_OF_COLLISION_PULL pool) const;
    void ClearDeallocedObject();

    WeakRef<CBody> GetGateObject() const { return gate_.body; }
    const AutoRef<GateController>& GetGateController() const { return gate_.controller; }
    std::span<const AutoRef<CBody>> Defenders() const { return {defenders_.begin(), defenders_.end()}; }

    void SaveState(TiXmlElement* element) const;
    void RestoreState(TiXmlElement* element);

private:
    struct GateObjectType {
        AutoRef<CBody> body;
        AutoRef<GateController> controller;
    };

    GateObjectType gate_;
    std::string defencePath_;
    StaticArray<AutoRef<CBody>, kMaxDefenders> defenders_;
    Model::BasePropertyProcessor properties_;
};
