// TrueType fonts with SDL2_ttf, which caches the glyphs of each size.
#pragma once

#include <map>

#include "engine/backends.h"

namespace Desktop {

class TtfText final : public Engine::TextBackend {
public:
    TtfText();
    ~TtfText() override;

    Engine::Font* FindFont(const std::string& path, int pixelSize) override;

private:
    // Fitting loops try size after size, so all sizes of a face share one copy of its file.
    struct Face {
        std::vector<uint8_t> file;  // empty when it is no font
        std::map<int, std::unique_ptr<Engine::Font>> sizes;
    };

    std::map<std::string, Face> faces_;
};

}  // namespace Desktop
