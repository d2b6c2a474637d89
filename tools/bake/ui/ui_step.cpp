/*
 * Plans one job for each sheet of pictures in the atlas list. ReadSheets collects the pictures,
 * LayOut gives them their places and the sheet its size, and the library composes them into one
 * SVG document. All of this happens while planning, so mistakes in the list show up before any job
 * runs. The costly part waits for the job itself: Rasterise renders the scenes that the document
 * shows and converts it to an image, which is written with a uv map unless the sheet is a single
 * picture.
 */
#include "bake/ui/ui_step.h"

#include <algorithm>
#include <bit>
#include <sstream>
#include <utility>

#include "bake/pipeline/tool.h"
#include "bake/ui/drawings.h"
#include "bake/ui/stage.h"
#include "core/text_conversion.h"

namespace Bake {
namespace {

constexpr char kAtlasList[] = "ui/atlases.txt";
// Enough for the two mip levels that a phone's small buttons reach.
constexpr int kGutter = 8;
// Shelve answers one more than this when a picture is too wide, which LayOut turns down like any
// other excessive height.
constexpr int kLargestAtlas = 2048;

enum class Kind {
    Atlas,
    Backdrop,  // One picture that fills the screen. The game crops it in uv space, so its atlas must be square.
    Single,    // A plain PNG without a uv map.
};

// The ids and drawings run in parallel, entry by entry, so AddPicture must add to both.
struct Sheet {
    SourceValue name;
    Kind kind;
    std::vector<std::string> ids;
    std::vector<PlacedDrawing> drawings;  // By id.
    int width = 0;
    int height = 0;
};

void AddPicture(Sheet& sheet, const std::string& id, PlacedDrawing drawing) {
    // An id that is listed twice in one sheet has the same hash as itself and fails here too.
    for (const std::string& other : sheet.ids) {
        // The game knows a picture by nothing but this hash.
        if (HashOfString(other.c_str()) == HashOfString(id.c_str())) sheet.name.Fail(id + " has the hash of " + other);
    }
    sheet.ids.push_back(id);
    sheet.drawings.push_back(std::move(drawing));
}

std::vector<Sheet> ReadSheets(const Content& content, const Drawings& library) {
    static constexpr struct {
        std::string_view name;
        Kind kind;
    } kOpeners[] = {{"atlas", Kind::Atlas}, {"backdrop", Kind::Backdrop}, {"single", Kind::Single}};

    std::vector<Sheet> sheets;
    for (const Statement& statement : ReadStatements(content.FullPath(kAtlasList))) {
        std::span words = statement.words;
        // A line that starts with "+" adds to the sheet before it. Any other line opens a sheet,
        // and its first word is the sheet's name, which is cut off before the rest are read as
        // pictures.
        if (statement.keyword.Text() != "+" || sheets.empty()) {
            sheets.push_back({statement.Word(0), statement.keyword.OneOf(kOpeners).kind});
            words = words.subspan(1);
        }
        // A plain word is both the id and the drawing's name, while a named value shows a drawing
        // under another id.
        for (const SourceValue& id : words) AddPicture(sheets.back(), id.Text(), library.Find(id));
        for (const auto& [id, drawing] : statement.named) AddPicture(sheets.back(), id, library.Find(drawing));
    }
    return sheets;
}

// Row by row, tallest first; answers the height it took.
int Shelve(std::vector<PlacedDrawing>& drawings, int width) {
    // Sorting pointers leaves the drawings themselves in the order of their ids, which UvMap
    // relies on.
    std::vector<PlacedDrawing*> order;
    for (PlacedDrawing& drawing : drawings) order.push_back(&drawing);
    std::ranges::stable_sort(order, std::greater(), &PlacedDrawing::height);

    int x = kGutter, y = kGutter, bottom = 0;
    for (PlacedDrawing* drawing : order) {
        if (drawing->width + 2 * kGutter > width) return kLargestAtlas + 1;
        // A new row starts below the tallest picture so far. In a width of 256, pictures of 100x50
        // and 100x40 go to (8, 8) and (116, 8); one of 60x30 would end at 292 with its gutter, so
        // it goes to (8, 66), and the answer is 104.
        if (x + drawing->width + kGutter > width) x = kGutter, y = bottom;
        drawing->x = std::exchange(x, x + drawing->width + kGutter);
        drawing->y = y;
        bottom = std::max(bottom, y + drawing->height + kGutter);
    }
    return bottom;
}

void LayOut(Sheet& sheet) {
    if (sheet.drawings.empty()) sheet.name.Fail("it lists no picture");
    if (sheet.kind != Kind::Atlas) {
        sheet.width = sheet.drawings.front().width;
        // The square leaves the part below a wide backdrop empty.
        sheet.height = sheet.kind == Kind::Backdrop ? sheet.width : sheet.drawings.front().height;
        return;
    }
    // Powers of two, which get mip-maps.
    for (sheet.width = 256; sheet.width <= kLargestAtlas; sheet.width *= 2) {
        // Each width lays everything out afresh, so the places that remain belong to the width
        // that was accepted.
        sheet.height = static_cast<int>(std::bit_ceil<unsigned>(Shelve(sheet.drawings, sheet.width)));
        // A height of 600 at width 256 rounds up to 1024, more than twice the width, so 512 is
        // tried next.
        if (sheet.height <= std::min(2 * sheet.width, kLargestAtlas)) return;
    }
    sheet.name.Fail("its pictures do not fit into one atlas");
}

std::string UvMap(const Sheet& sheet) {
    // Filtering must not reach the emptiness below a backdrop.
    const int inset = sheet.kind == Kind::Backdrop ? 1 : 0;
    // Gives a corner as fractions of the sheet, written as strings: pixel 64 in a width of 256 is
    // 0.25.
    const auto corner = [&](int x, int y) {
        std::string text = std::string(R"({"x":")") + ConvertFloatToString(static_cast<float>(x) / sheet.width);
        return text + R"(","y":")" + ConvertFloatToString(static_cast<float>(y) / sheet.height) + "\"}";
    };
    std::ostringstream json;
    for (size_t i = 0; i < sheet.ids.size(); ++i) {
        const PlacedDrawing& d = sheet.drawings[i];
        json << (i == 0 ? "{\"UVS\":[\n" : ",\n") << R"({"Id":")" << sheet.ids[i] << R"(","uv0":)" << corner(d.x, d.y)
             << R"(,"uv1":)" << corner(d.x + d.width, d.y + d.height - inset) << '}';
    }
    return json.str() + "\n]}\n";
}

Image Rasterise(const Content& content, const SvgDocument& document) {
    const ScratchFolder folder;
    // The document names these pictures by bare file name, so they must lie in the folder before
    // the conversion.
    for (const std::string& scene : document.scenes)
        WriteFile(folder / (scene + ".png"), EncodePng(RenderScene(content, scene)));
    WriteFile(folder / "sheet.svg", document.text);
    RunTool(content.FullPath(kAtlasList), {"rsvg-convert", "--output", folder / "sheet.png", folder / "sheet.svg"});
    Image image = ReadPng(folder / "sheet.png");
    BleedColour(image, kGutter);
    return image;
}

Job Plan(const Content& content, const Drawings& library, Sheet sheet) {
    LayOut(sheet);
    const SvgDocument document = library.Compose(sheet.width, sheet.height, sheet.drawings);
    const bool single = sheet.kind == Kind::Single;
    const std::string file = single ? sheet.name.Text() : "Theme/Textures/" + sheet.name.Text() + "@2x.png";
    const std::string uvMap = single ? "" : UvMap(sheet);

    Job job{.name = Path(sheet.name.Text()).stem(), .settings = document.text + uvMap};
    // The document holds only the names of its scenes, so the files behind them are added as
    // inputs.
    for (const std::string& scene : document.scenes)
        std::ranges::copy(SceneInputs(scene), std::back_inserter(job.inputs));
    job.seconds = document.scenes.empty() ? 1 : sheet.kind == Kind::Backdrop ? 30 : 5;
    // The job runs after this call has returned, so it captures copies, even of the content behind
    // the reference.
    job.run = [=](Output& output) {
        output.WritePng(file, Rasterise(content, document));
        if (!single) output.Write(file + ".json", uvMap);
    };
    return job;
}

}  // namespace

std::vector<Job> PlanUi(const Content& content) {
    // Needed only for planning: the jobs keep the composed documents and never refer back to the
    // library.
    const Drawings library(content);
    std::vector<Job> jobs;
    for (Sheet& sheet : ReadSheets(content, library)) jobs.push_back(Plan(content, library, std::move(sheet)));
    return jobs;
}

}  // namespace Bake
