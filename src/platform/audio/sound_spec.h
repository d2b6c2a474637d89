// One sound effect: its file, its group, and the ranges from which each play draws its volume, pan and pitch.
#pragma once

#include <cstdint>
#include <string>

class CIwSoundGroup;
class CIwSoundInst;
struct CIwSoundParams;

class CIwSoundSpec {
public:
    struct Range {
        float min;
        float max;

        float At(float fraction) const { return min + (max - min) * fraction; }
    };

    CIwSoundSpec() = default;
    CIwSoundSpec(const CIwSoundSpec&) = delete;
    CIwSoundSpec& operator=(const CIwSoundSpec&) = delete;
    // Stops the voices that play it.
    ~CIwSoundSpec();

    // Starts the effect; null when there is no voice for it. `params` becomes part of the voice's own volume, while
    // `params2` only scales what is heard. Either may be null. `force` makes room in a full group.
    CIwSoundInst* Play(const CIwSoundParams* params, const CIwSoundParams* params2, bool force);
    void PreloadData() const;

    // Counts down by one for each sound started, which makes later sounds younger.
    static inline std::uint16_t nextAgeStamp = 0;

    bool loop = false;
    Range volume{1, 1};
    Range pan{0, 0};
    Range pitch{1, 1};
    std::string filePath;
    int duration = 0;
    // Not owned. Without one the effect has no limit but the pool's.
    CIwSoundGroup* group = nullptr;
};
