/*
 * Reads a scene file, stages the models it names and ray traces one picture of them. The
 * constructor hands each statement to a method chosen by its keyword, and these methods fill the
 * shared size, terrain, model, lighting, haze and view. Order in the file matters: a view takes
 * the size known at that moment, a portrait is fitted to the models added so far, and things stand
 * on the terrain only if the landscape came before them. Shoot then renders the result and lays
 * the haze over it.
 */
#include "bake/ui/stage.h"

#include <glm/gtc/color_space.hpp>

#include "bake/maps/props.h"
#include "bake/maps/scenery.h"
#include "bake/models/figure.h"
#include "bake/pipeline/source_file.h"

namespace Bake {
namespace {

// The one landscape that all scenes share; those without it still take their plants' colours from it.
constexpr char kLandscape[] = "ui/scenes/Vista.map";

constexpr struct {
    std::string_view name;
    Action action;
} kPoses[] = {{"walk", Action::Walk}, {"attack", Action::Attack}, {"die", Action::Die}};

// Scenes count in field units: to the right, away from the viewer, and up.
Vec3 ReadPoint(const SourceValue& value) {
    const auto parts = value.Split();
    if (parts.size() != 2 && parts.size() != 3) value.Fail("a point is written right,away or right,away,up");
    // The cross product is level and points away from the viewer. The point 100,50 becomes about
    // (35, 106, 0) in the field.
    return kScreenRight * parts[0].Number() + glm::cross(kUp, kScreenRight) * parts[1].Number() +
           kUp * (parts.size() == 3 ? parts[2].Number() : 0);
}

EnumCBody ReadKind(const SourceValue& name) {
    const auto kind = ObjectGenerator::StringToEnumCBodyConversion::FromString(name.Text());
    if (!kind) name.Fail("\"" + name.Text() + "\" is no kind of body");
    return *kind;
}

class Stage {
public:
    Stage(const Content& content, const Path& file)
        : content_(content), file_(file), landscape_(ReadMapSource(content.FullPath(kLandscape))) {
        // A new kind of statement needs a row here and a method that takes the statement.
        static constexpr struct {
            std::string_view name;
            void (Stage::*read)(const Statement&);
        } kStatements[] = {{"picture", &Stage::ReadPicture}, {"landscape", &Stage::ReadLandscape},
                           {"camera", &Stage::ReadCamera},   {"portrait", &Stage::ReadPortrait},
                           {"haze", &Stage::ReadHaze},       {"tower", &Stage::ReadTower},
                           {"ruin", &Stage::ReadRuin},       {"fence", &Stage::ReadFence},
                           {"figure", &Stage::ReadFigure},   {"prop", &Stage::ReadProp}};
        // The default lighting has no fill, and no statement changes this one.
        lighting_.fill = Colour(0.16f);
        for (const Statement& statement : ReadStatements(file))
            (this->*statement.keyword.OneOf(kStatements).read)(statement);
    }

    Image Shoot() const {
        if (!view_) throw BakeError(file_, "it must end with a \"camera\" or a \"portrait\"");
        Film film = Render(Scene(model_), *view_, lighting_, samples_);
        for (Film::Pixel& pixel : film.pixels) {
            // The depth grows towards the viewer, so its negation is the distance. Haze covers at
            // most 60 percent: halfway between the two limits smoothstep gives 0.5, and the mix is
            // 0.3.
            pixel.colour = glm::mix(pixel.colour, haze_, 0.6f * glm::smoothstep(hazeFrom_, hazeTo_, -pixel.depth));
        }
        return film.ToImage();
    }

private:
    void ReadPicture(const Statement& s) {
        s.AllowOnly({"samples", "sun", "sky"});
        width_ = s.Word(0).Integer();
        height_ = s.Word(1).Integer();
        samples_ = static_cast<int>(s.Number("samples", 20));
        if (width_ <= 0 || height_ <= 0 || samples_ <= 0) s.Fail("the size and the samples must be above 0");
        // The colour multiplies the default light, so white changes nothing and anything darker
        // dims its channels.
        if (s.Has("sun")) lighting_.sun *= Rgb(s.Named("sun").Colour());
        if (s.Has("sky")) lighting_.sky *= Rgb(s.Named("sky").Colour());
    }

    void ReadLandscape(const Statement&) {
        // Filling terrain_ is also what makes Put raise the things that follow to the ground.
        Scenery scenery = BuildScenery(terrain_.emplace(landscape_));
        model_.Add(scenery.model);
        // Takes only the lamps, so that the sun and sky of the picture statement stay.
        lighting_.lamps = std::move(scenery.lighting.lamps);
    }

    void ReadCamera(const Statement& s) {
        // Without a picture statement before it, the size is still 256 by 256.
        view_ = View::Perspective(width_, height_, ReadPoint(s.Named("eye")), ReadPoint(s.Named("target")),
                                  s.Named("angle").Number());
    }

    void ReadPortrait(const Statement& s) {
        // Measures the model as it is now, so whatever is added later may fall outside the
        // picture.
        view_ = View::Portrait(width_, height_, model_, glm::normalize(ReadPoint(s.Named("from"))));
    }

    void ReadHaze(const Statement& s) {
        // The film holds sRGB colours, so the linear haze is converted before Shoot mixes the two.
        haze_ = glm::convertLinearToSRGB(Rgb(s.Word(0).Colour()));
        hazeFrom_ = s.Named("from").Number();
        hazeTo_ = s.Named("to").Number();
    }

    void ReadTower(const Statement& s) { Put(Tower(ReadKind(s.Word(0)), s.Named("level").Integer()).model, s); }
    void ReadRuin(const Statement& s) { Put(TowerRuin(ReadKind(s.Word(0)), 1).model, s); }
    void ReadFence(const Statement& s) { Put(Fence(s.Number("length", 192), false).model, s); }
    // Each prop takes the next seed, so a prop added in the middle of a file changes the seeds of
    // those after it.
    void ReadProp(const Statement& s) { Put(s.Word(0).OneOf(PropKinds()).build(landscape_.palette, ++seed_), s); }

    void ReadFigure(const Statement& s) {
        const Character character(content_, ReadKind(s.Word(0)));
        Put(character.Pose(s.Word(1).OneOf(kPoses).action, s.Word(2).Number()).model, s);
    }

    // Facing 0 looks at the viewer and 90 to the right; what has no facing stands as it does in the game.
    void Put(const Model& model, const Statement& s) {
        s.AllowOnly({"at", "facing", "scale", "level", "length"});
        Vec3 at = s.Has("at") ? ReadPoint(s.Named("at")) : Vec3(0);
        // On a landscape, the height in "at" counts from the ground, so 0 stands on it.
        if (terrain_) at.z += terrain_->WalkingHeight(at);
        // Scales first, then turns about the model's own origin, then moves. Models face +x, which
        // is 45 degrees off the viewer, so facing 0 turns by -45 and the default of 45 does not
        // turn at all.
        model_.Add(model, Move(at) * Turn(s.Number("facing", 45) - 45) * Scale(s.Number("scale", 1)));
    }

    // Only a reference, so the content must outlive the stage.
    const Content& content_;
    Path file_;
    MapSource landscape_;
    std::optional<Terrain> terrain_;
    Model model_;
    Lighting lighting_;
    std::optional<View> view_;
    int width_ = 256, height_ = 256, samples_ = 20, seed_ = 0;
    Colour haze_{1};
    // So far away that a scene without a haze statement stays clear.
    float hazeFrom_ = 1e8f, hazeTo_ = 1e9f;
};

}  // namespace

std::vector<Path> SceneInputs(const std::string& name) {
    // The landscape is listed for each scene because Stage reads it even when no statement shows
    // it. RenderScene relies on the scene file being first.
    return {"ui/scenes/" + name + ".scene", kLandscape, kLookFolder};
}

Image RenderScene(const Content& content, const std::string& name) {
    return Stage(content, content.FullPath(SceneInputs(name).front())).Shoot();
}

}  // namespace Bake
