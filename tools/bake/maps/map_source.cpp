/*
 * Reads a map file into a MapSource. ReadMapSource looks up the keyword of each statement in
 * kStatements and lets the reader found there fill in its part of the map. Places pass through
 * ReadPlace, which turns picture pixels into field points at once, so nothing stored here is in
 * pixels. Bad values fail at their statement, and required statements are checked once the whole
 * file is read.
 */
#include "bake/maps/map_source.h"

#include <set>

#include "bake/maps/props.h"
#include "bake/pipeline/source_file.h"
#include "game/field/level_field_file.h"

namespace Bake {
namespace {

Vec2 ReadPlace(const SourceValue& value) {
    const auto pixel = value.Split();
    if (pixel.size() != 2) value.Fail("a place is written x,y");
    return GroundAtPixel({pixel[0].Number(), pixel[1].Number()});
}

float ReadPositive(const SourceValue& value) {
    if (value.Number() <= 0) value.Fail("\"" + value.Text() + "\" must be above 0");
    return value.Number();
}

std::vector<Colour> ReadColours(const SourceValue& value) {
    std::vector<Colour> colours;
    for (const SourceValue& part : value.Split()) colours.push_back(Rgb(part.Colour()));
    return colours;
}

// A single colour fills both halves, which makes the ground plain. Of more than two, only the
// first and last count.
void ReadPair(const SourceValue& value, Colour (&pair)[2]) {
    const auto colours = ReadColours(value);
    pair[0] = colours.front();
    pair[1] = colours.back();
}

// A Catmull-Rom curve through the places.
Stroke ReadStroke(const Statement& statement, float usualWidth) {
    constexpr int kStepsPerSpan = 8;
    statement.AllowOnly({"width"});
    std::vector<Vec2> knots;
    for (const SourceValue& word : statement.words) knots.push_back(ReadPlace(word));

    Stroke stroke{{ReadPlace(statement.Word(0))}, statement.Number("width", usualWidth)};
    const int last = static_cast<int>(knots.size()) - 1;
    for (int i = 0; i < last; ++i) {
        // The curve from b to c also needs the knots on either side; at the ends of the stroke the
        // end knot stands in for the missing one.
        const Vec2 a = knots[std::max(i - 1, 0)], b = knots[i], c = knots[i + 1], d = knots[std::min(i + 2, last)];
        // Starts at 1 because the point at step 0 is already there, as the end of the span before.
        // At t = 1 the formula comes to c exactly, so the curve passes through every place.
        for (int step = 1; step <= kStepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / kStepsPerSpan;
            stroke.points.push_back(
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    return stroke;
}

void ReadGround(const Statement& s, MapSource& map) {
    s.AllowOnly({"lawn", "wild", "road", "rock", "relief"});
    ReadPair(s.Named("lawn"), map.palette.lawn);
    ReadPair(s.Named("wild"), map.palette.wild);
    ReadPair(s.Named("road"), map.palette.road);
    ReadPair(s.Named("rock"), map.palette.rock);
    map.relief = s.Number("relief", 0);
}

void ReadPaint(const Statement& s, MapSource& map) {
    s.AllowOnly({"shallows", "deep", "stone", "roof", "banner"});
    map.palette.shallows = Rgb(s.Named("shallows").Colour());
    map.palette.deep = Rgb(s.Named("deep").Colour());
    map.palette.stone = Rgb(s.Named("stone").Colour());
    map.palette.roof = Rgb(s.Named("roof").Colour());
    map.palette.banner = Rgb(s.Named("banner").Colour());
}

void ReadPlants(const Statement& s, MapSource& map) {
    s.AllowOnly({"leaves", "flowers"});
    map.palette.leaves = ReadColours(s.Named("leaves"));
    map.palette.flowers = ReadColours(s.Named("flowers"));
}

// Multiplies the lighting already there, so the colours act as tints, and a second such statement
// would tint it again.
void ReadLight(const Statement& s, MapSource& map) {
    s.AllowOnly({"sun", "sky"});
    map.lighting.sun *= Rgb(s.Named("sun").Colour());
    map.lighting.sky *= Rgb(s.Named("sky").Colour());
}

// Only the radius must be above 0; the height may be negative.
void ReadHill(const Statement& s, MapSource& map) {
    s.AllowOnly({"radius", "height"});
    map.hills.push_back({ReadPlace(s.Word(0)), ReadPositive(s.Named("radius")), s.Named("height").Number()});
}

// The scale stays 1, so lengths in the castle's space, such as the size of the gate ground, are
// field lengths too.
void ReadCastle(const Statement& s, MapSource& map) {
    s.AllowOnly({"facing"});
    map.castle = {ReadPlace(s.Word(0)), s.Named("facing").Number()};
}

void ReadSpawn(const Statement& s, MapSource& map) {
    const int group = s.Word(0).Integer();
    // The group is stored in the bits of FieldSpawnGroupMask among the cell flags. A larger one
    // would spill into other flags, and 0 would look like a cell without a spawn.
    if (group < 1 || group > FieldSpawnGroupMask) s.Fail("spawn groups run from 1 to 31");
    map.spawns.push_back({group, ReadPlace(s.Word(1))});
}

// One statement can place many props of a kind; they share its facing and scale.
void ReadProp(const Statement& s, MapSource& map) {
    s.AllowOnly({"facing", "scale"});
    const std::string kind(s.Word(0).OneOf(PropKinds()).name);
    s.Word(1);  // At least one place.
    for (const SourceValue& place : std::span(s.words).subspan(1)) {
        map.props.push_back({kind, {ReadPlace(place), s.Number("facing", 0), s.Number("scale", 1)}});
    }
}

void ReadScatter(const Statement& s, MapSource& map) {
    s.AllowOnly({"spacing", "cover"});
    map.scatters.push_back(
        {std::string(s.Word(0).OneOf(PropKinds()).name), ReadPositive(s.Named("spacing")), s.Number("cover", 1)});
}

// A new statement needs only an entry here. Readers that push_back may be used many times in a
// map, while those that assign keep the last values read.
constexpr struct {
    std::string_view name;
    void (*read)(const Statement&, MapSource&);
} kStatements[] = {
    {"ground", ReadGround},
    {"paint", ReadPaint},
    {"plants", ReadPlants},
    {"light", ReadLight},
    {"snowy", [](const Statement&, MapSource& map) { map.palette.snowy = true; }},
    {"molten", [](const Statement&, MapSource& map) { map.palette.molten = true; }},
    {"road", [](const Statement& s, MapSource& map) { map.roads.push_back(ReadStroke(s, 380)); }},
    {"lawn", [](const Statement& s, MapSource& map) { map.lawns.push_back(ReadStroke(s, 720)); }},
    {"water", [](const Statement& s, MapSource& map) { map.waters.push_back(ReadStroke(s, 480)); }},
    {"hill", ReadHill},
    {"castle", ReadCastle},
    {"spawn", ReadSpawn},
    {"prop", ReadProp},
    {"scatter", ReadScatter},
};

}  // namespace

// Follows the ray to height 0. From a height of 1000 with a direction z of -0.5, the quotient is
// -2000, so the point lies 2000 directions along the ray. The ray must not run level.
Vec2 GroundAtPixel(Vec2 pixel) {
    const Ray ray = View::Map().RayThrough(pixel);
    return ray.origin - ray.direction * (ray.origin.z / ray.direction.z);
}

MapSource ReadMapSource(const Path& file) {
    MapSource map{.file = file};
    std::set<std::string> seen;
    for (const Statement& statement : ReadStatements(file)) {
        statement.keyword.OneOf(kStatements).read(statement, map);
        seen.insert(statement.keyword.Text());
    }
    // Ground, paint and plants give colours for which Palette has no defaults. The statements not
    // named here, such as water or hill, may be left out.
    for (const char* required : {"ground", "paint", "plants", "road", "lawn", "castle", "spawn"}) {
        if (!seen.contains(required)) throw BakeError(file, std::string("it has no \"") + required + "\" statement");
    }
    return map;
}

}  // namespace Bake
