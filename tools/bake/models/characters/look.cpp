/*
 * Turns the statements of a character file into looks. The first statement must be a rig and
 * creates the look; those after it fill in its colours, face, gear and weapons. A mount starts a
 * second look, and whatever follows it dresses the beast instead of its rider. Checks on single
 * statements are made as they are read, and those on what is absent wait for the end of the file.
 */
#include "bake/models/characters/look.h"

namespace Bake {
namespace {

constexpr struct {
    std::string_view name;
    Rig rig;
} kRigs[] = {{"biped", Rig::Biped}, {"beast", Rig::Beast}, {"dragon", Rig::Dragon}, {"splash", Rig::Splash}};

// A proportion that is left out counts as 1. The limit also stands in the message, so change both
// together.
float Proportion(const Statement& statement, std::string_view name) {
    constexpr float kLargest = 4;
    const float value = statement.Number(name, 1);
    if (value <= 0 || value > kLargest) statement.Fail(std::string(name) + "= must be above 0 and at most 4");
    return value;
}

// The colour that is word `index`, and the one after it, which may be left out.
std::pair<Colour, Colour> TwoColours(const Statement& statement, std::size_t index) {
    // An item has its name at word 0 and so passes index 1, which allows three words. With a
    // single colour, the last word is that same colour, and it serves as both.
    if (statement.words.size() > index + 2) statement.Fail(statement.keyword.Text() + " takes two colours at most");
    return {Rgb(statement.Word(index).Colour()), Rgb(statement.words.back().Colour())};
}

// AllowOnly has to list every name that is read below. `hurry` and `rear` skip the check on
// proportions, since 0 is a proper value for them.
Look ReadRig(const Statement& statement, Rig rig) {
    statement.AllowOnly({"size", "bulk", "belly", "head", "neck", "arms", "legs", "wings", "hurry", "rear"});
    return {.rig = rig,
            .size = Proportion(statement, "size"),
            .bulk = Proportion(statement, "bulk"),
            .belly = Proportion(statement, "belly"),
            .head = Proportion(statement, "head"),
            .neck = Proportion(statement, "neck"),
            .arms = Proportion(statement, "arms"),
            .legs = Proportion(statement, "legs"),
            .wings = Proportion(statement, "wings"),
            .hurry = statement.Number("hurry", 0),
            .rear = statement.Number("rear", 12)};
}

Item ReadItem(const Statement& statement) {
    statement.AllowOnly({"size"});
    const auto [colour, trim] = TwoColours(statement, 1);
    return {statement.Word(0), colour, trim, Proportion(statement, "size")};
}

// Applies one statement to the look. A repeated skin, face or weapon replaces the earlier one,
// while each `wear` adds another piece.
void Dress(Look& look, const Statement& statement) {
    const std::string& keyword = statement.keyword.Text();
    if (keyword == "skin") {
        statement.AllowOnly({});
        std::tie(look.skin, look.underside) = TwoColours(statement, 0);
    } else if (keyword == "face") {
        look.face = ReadItem(statement);
    } else if (keyword == "wear") {
        look.gear.push_back(ReadItem(statement));
    } else if (keyword == "hold" || keyword == "offhand") {
        if (look.rig != Rig::Biped) statement.Fail("only a biped has hands");
        (keyword == "hold" ? look.weapon : look.offhand) = ReadItem(statement);
    } else {
        statement.Fail("\"" + keyword + "\" is not one of: rig, skin, face, wear, hold, offhand, mount");
    }
}

}  // namespace

std::vector<Look> ReadLooks(const Path& file) {
    std::vector<Look> looks;
    for (const Statement& statement : ReadStatements(file)) {
        // Fails in two cases: a first statement that is not a rig, and a later one that is.
        if ((statement.keyword.Text() == "rig") != looks.empty())
            statement.Fail("a look has one rig, and starts with it");
        if (looks.empty()) {
            looks.push_back(ReadRig(statement, statement.Word(0).OneOf(kRigs).rig));
        } else if (statement.keyword.Text() == "mount") {
            // After one mount the last look is a beast, so this also turns down a second mount.
            // Likewise, a rider's weapons must come before the mount.
            if (looks.back().rig != Rig::Biped) statement.Fail("only a biped can ride, and on one mount");
            looks.push_back(ReadRig(statement, Rig::Beast));
        } else {
            Dress(looks.back(), statement);
        }
    }
    if (looks.empty()) throw BakeError(file, "has no rig");
    // Statements after the rig come in any order, so only now is it known what was left out. A
    // splash needs no face, and an offhand is optional.
    for (const Look& look : looks) {
        if (look.rig != Rig::Splash && !look.face) throw BakeError(file, "has a body without a face");
        if (look.rig == Rig::Biped && !look.weapon) throw BakeError(file, "has a biped that holds nothing");
    }
    return looks;
}

}  // namespace Bake
