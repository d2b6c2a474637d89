// The SVG sheets of content/ui/drawings/, read as one library. A drawing is a <symbol> whose width and height are its
// size in the pack. It may use anything with an id from any sheet, and a rendered scene as <image href="NAME.png">.
#pragma once

#include <map>
#include <set>

#include "bake/pipeline/job.h"
#include "bake/pipeline/source_file.h"

namespace Bake {

struct PlacedDrawing {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct SvgDocument {
    std::string text;
    std::set<std::string> scenes;  // Their pictures must lie beside it when it is rendered.
};

class Drawings {
public:
    explicit Drawings(const Content& content);

    // At the origin. Fails at `name` when there is no such drawing.
    PlacedDrawing Find(const SourceValue& name) const;
    // Holds only what these drawings use, so that it changes only when they do.
    SvgDocument Compose(int width, int height, const std::vector<PlacedDrawing>& drawings) const;

private:
    struct Element {
        std::string text;
        int width = 0, height = 0;
    };

    void ReadSheet(const Path& file);
    void Gather(const std::string& text, std::set<std::string>& ids, std::set<std::string>& scenes) const;

    std::map<std::string, Element> elements_;
    std::string styles_;
};

}  // namespace Bake
