/*
 * Turns each .map source into a job that renders the map and writes its game files. The source
 * becomes a terrain, the terrain becomes scenery, and a single render of that scenery supplies the
 * picture, the depths and the water areas, so these three share one view. The road map comes from
 * the terrain, and the defence file straight from the source.
 */
#include "bake/maps/maps_step.h"

#include "bake/maps/map_files.h"
#include "bake/maps/scenery.h"
#include "render/scene/depth_map_file.h"

namespace Bake {
namespace {

constexpr int kSamples = 12;

// The game keeps the top 5, 6 and 5 bits. Without this, snow and water would show bands.
Image DitherFor565(Image image) {
    // Offsets run from 0 to 240, short of the 255 that makes one level, so 0 and 255 keep their
    // values. A red of 100 gives 3100 / 255 = 12 for entry 0 and 3340 / 255 = 13 for entry 15,
    // which come back as 98 and 106.
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto nudge = [&](int value, int step) {
                const int levels = 256 / step - 1;
                return static_cast<std::uint8_t>((value * levels + kBayer[y % 4][x % 4] * 16) / 255 * 255 / levels);
            };
            Rgba& pixel = image.At(x, y);
            pixel = {nudge(pixel.r, 8), nudge(pixel.g, 4), nudge(pixel.b, 8), 255};
        }
    }
    return image;
}

std::vector<std::int16_t> Depths(const Film& film) {
    std::vector<std::int16_t> depths;
    for (const Film::Pixel& pixel : film.pixels) depths.push_back(static_cast<std::int16_t>(std::lround(pixel.depth)));
    return depths;
}

void BakeMap(const Path& file, Output& output) {
    const MapSource source = ReadMapSource(file);
    const Terrain terrain(source);
    const LevelFieldFile field = BuildField(terrain);
    Scenery scenery = BuildScenery(terrain);
    // Only the model is moved out, so the lighting can still be read in the same call.
    const Film film = Render(Scene(std::move(scenery.model)), View::Map(), scenery.lighting, kSamples);

    const std::string name = file.stem();
    const std::string folder = "Levels/GeneralData/Lite/" + name + "/";
    const std::string map = folder + "map";
    output.WritePng(map + kMapPictureSuffix, DitherFor565(film.ToImage()));
    output.Write(map + kDepthMapSuffix, WriteDepthMap(Depths(film)));
    output.Write(folder + kCameraFileName, WriteCameraFile(MapCameraFile()));
    output.Write(folder + "roadmap.txt", field.Write());
    output.Write(folder + "roadmap.defence", BuildDefence(source).Write());

    const std::vector<WaterArea> areas = FindWaterAreas(film);
    output.Write(WaterIndexPath(map), WriteWaterIndex(static_cast<int>(areas.size())));
    for (int i = 0; i < std::ssize(areas); ++i) output.Write(WaterAreaPath(map, i), WriteWaterArea(areas[i]));

    if (output.WantsSheets()) output.WriteSheet("maps/" + name + ".png", DrawField(field, film.ToImage()));
}

}  // namespace

std::vector<Job> PlanMaps(const Content& content) {
    std::vector<Job> jobs;
    for (const Path& source : content.List("maps", ".map")) {
        // Copies the content and the path into the job, which may run after this function has
        // returned.
        jobs.push_back({.name = source.stem(), .inputs = {source}, .seconds = 30, .run = [=](Output& output) {
                            BakeMap(content.FullPath(source), output);
                        }});
    }
    return jobs;
}

}  // namespace Bake
