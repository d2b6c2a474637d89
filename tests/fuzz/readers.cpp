#include "fuzz/readers.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/advert.h"
#include "core/autorelease_pool.h"
#include "core/json.h"
#include "core/property_bag.h"
#include "core/random.h"
#include "engine/image.h"
#include "game/field/camera.h"
#include "game/field/camera_file.h"
#include "game/field/level_field_file.h"
#include "game/field/object_point_generator.h"
#include "game/field/plane_road.h"
#include "game/field/small_object_allocator.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_loader.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "game/session/game.h"
#include "game/world/defence_file.h"
#include "game/world/defence_manager.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/display_manager.h"
#include "platform/graphics/iw_gx.h"
#include "platform/image_manager.h"
#include "platform/reset.h"
#include "render/animation/animation_object_manager.h"
#include "render/graphics_mode.h"
#include "render/isometry_graphic_engine.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/image_format.h"
#include "render/sprite/sprite_frame.h"
#include "render/tower_shape_radius.h"
#include "render/water/water_file.h"
#include "screens/menus/intro/slide_show_processor.h"
#include "screens/menus/user_interface.h"
#include "sound/sound_resource_loader.h"
#include "stats/game_center.h"
#include "stats/statistics_manager.h"
#include "support/battle.h"
#include "support/headless_host.h"
#include "support/services.h"
#include "ui/drawing/texture.h"

namespace Fuzz {
namespace {

constexpr char kSeasons[] = R"(<?xml version="1.0"?>
<Seasons>
    <Season Id="Season_Lite_1" name="First" NextSeasonId="Season_Lite_2">
        <Levels>
            <Level Id="Level1" NextLevelId="Level2" IsOpen="true" Score1="30" Score2="60" Score3="90"/>
            <Level Id="Level2" Score1="30" Score2="60" Score3="90"/>
        </Levels>
    </Season>
    <Season Id="Season_Lite_2" name="Second">
        <Levels><Level Id="Level1" Score1="30" Score2="60" Score3="90"/></Levels>
    </Season>
</Seasons>
)";

std::string_view Text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The user's files are scrambled on disk; the input is the plain text, so that the fuzzer reaches the XML.
void WriteScrambled(const Testing::TempDir& folder, const char* name, std::span<const std::uint8_t> bytes) {
    const auto scrambled = CryptoService().CryptString(std::string(Text(bytes)));
    folder.Write(name, Text(scrambled));
}

// The map's ground and renderer, as a level has them once it is loaded.
using FieldServices = Testing::Services<ImageMannagerImp<ImageFormat>, AnimationObjectManager, TowerShapeRadius,
                                        SmallObjectAllocator, PlaneRoad, Camera, IsometryGraphicEngine>;

// A headless host over asset and user folders of its own. The readers of whole files find their input where the game
// would look for it.
struct Host {
    Host() {
        assets.Write("marketkey.txt", "win32");
        assets.Write("GraphicsConfiguration.xml", "<Configuration/>");
        assets.Write("Statistics/SeasonsInfoLite.xml", kSeasons);
        assets.Write("GameCenter/GameCenterLite_Android.xml", "<GameCenter/>");
        assets.Write("GameCenter/GameCenterLite_Amazon.xml", "<GameCenter/>");
        host.emplace(Testing::HostOptions{.assets = assets.Path(), .userDir = userFiles.Path()});
        AutoreleasePoolManager::Initialize();
        GameEventBus::Initialize();
        ConfigManager::Initialize();
        DisplayManager::Initialize();
    }
    ~Host() {
        if (defence) {
            defence.Reset();
            FieldServices::Terminate();
            IwGxTerminate();
        }
        DisplayManager::Terminate();
        ConfigManager::Terminate();
        GameEventBus::Terminate();
        AutoreleasePoolManager::Terminate();
        ResetPlatformState();
        host.reset();
    }
    void WriteUserFile(const char* name, std::span<const std::uint8_t> bytes) const {
        userFiles.Write(name, Text(bytes));
    }
    void WriteScrambled(const char* name, std::span<const std::uint8_t> bytes) const {
        Fuzz::WriteScrambled(userFiles, name, bytes);
    }
    // The ground and the renderer, made on first use.
    void StartField() {
        if (defence) return;
        InitFastMath();
        Math::SetRandomSeed(1);
        Math::InitStatictic();
        InitGraphicsMode();
        FieldServices::Initialize();
        defence = MakeRef<DefenceManager>();
    }

    Testing::TempDir assets;
    Testing::TempDir userFiles;
    std::optional<Testing::HeadlessHost> host;
    AutoRef<DefenceManager> defence;
};

// The whole game, launched once and at its main menu between inputs, with a user folder of its own.
struct Game {
    Game() {
        if (!battle.Ready()) {
            std::fprintf(stderr, "The game does not reach its main menu: are the assets baked?\n");
            std::abort();
        }
    }

    Testing::TempDir userFiles;
    Testing::Battle battle{Testing::HostOptions{.userDir = userFiles.Path()}};
};

// At most one of the two lives at a time, as each holds the game's singletons. Release() ends them, before the end
// of the program lets go of the statics that their teardown uses.
struct Live {
    std::unique_ptr<Host> host;
    std::unique_ptr<Game> game;
};

Live& TheLive() {
    static Live live;
    return live;
}

Host& TheHost() {
    Live& live = TheLive();
    live.game.reset();
    if (!live.host) live.host = std::make_unique<Host>();
    return *live.host;
}

Game& TheGame() {
    Live& live = TheLive();
    live.host.reset();
    if (!live.game) live.game = std::make_unique<Game>();
    return *live.game;
}

void ReadJson(std::span<const std::uint8_t> bytes) {
    JsonDocument document;
    if (document.parseFromData(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()))) {
        (void)document.root()->find("any");
    }
}

void ReadScrambledXml(std::span<const std::uint8_t> bytes) {
    const std::string text = CryptoService().DecryptString(std::string(Text(bytes)));
    TiXmlDocument document;
    ParseXml(document, text, "input");
}

void ReadProgress(std::span<const std::uint8_t> bytes) {
    TheHost().WriteScrambled(Statistics::kProgressFileName, bytes);
    ObjectGenerator::LevelSpecificData::Initialize();
    Statistics::StatisticsManager::Initialize();
    Statistics::StatisticsManager::Terminate();
    ObjectGenerator::LevelSpecificData::Terminate();
}

void ReadSettings(std::span<const std::uint8_t> bytes) {
    TheHost().WriteScrambled("ConfigLite.xml", bytes);
    ConfigManager::Initialize();
}

void ReadReports(std::span<const std::uint8_t> bytes) {
    TheHost().WriteScrambled(Statistics::kReportFileName, bytes);
    ObjectGenerator::LevelSpecificData::Initialize();
    Statistics::StatisticsManager::Initialize();
    Statistics::GameCenter::Initialize();
    Statistics::GameCenter::Terminate();
    Statistics::StatisticsManager::Terminate();
    ObjectGenerator::LevelSpecificData::Terminate();
}

void ReadSprite(std::span<const std::uint8_t> bytes) {
    if (const auto frame = ReadSpriteFrame(bytes)) (void)frame->View();
}

void ReadMap(std::span<const std::uint8_t> bytes) {
    std::string error;
    (void)LevelFieldFile::Read(bytes, error);
}

// The first two bytes give the picture's size in pixels, which the game knows from the map.
void ReadDepth(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) return;
    const std::size_t pixels = bytes[0] | bytes[1] << 8;
    (void)ReadDepthMap(bytes.subspan(2), pixels);
}

// The index, and the same bytes as an area of a map whose size the first four bytes give.
void ReadWater(std::span<const std::uint8_t> bytes) {
    (void)ReadWaterIndex(bytes);
    if (bytes.size() < 4) return;
    const int width = bytes[0] | bytes[1] << 8;
    const int height = bytes[2] | bytes[3] << 8;
    (void)ReadWaterArea(bytes.subspan(4), width, height);
}

void ReadDefence(std::span<const std::uint8_t> bytes) {
    std::string error;
    (void)DefenceFile::Read(bytes, error);
}

void ReadCamera(std::span<const std::uint8_t> bytes) { (void)ReadCameraFile(bytes); }

void ReadSoundGroup(std::span<const std::uint8_t> bytes) {
    TheHost().assets.Write("Sound/sound.group", Text(bytes));
    CIwSoundResourceLoader loader;
    loader.LoadFromFile("Sound\\sound.group");
}

void ReadUvMap(std::span<const std::uint8_t> bytes) {
    TheHost().assets.Write("Ui/input@2x.png.json", Text(bytes));
    TheHost().assets.Write("Ui/input.png.json", Text(bytes));
    UserInterface::UITexture texture("Ui\\input.png");
    (void)texture.GetUvsById("any");
}

void ReadPromotion(std::span<const std::uint8_t> bytes) {
    TheHost();
    bool failed = false;
    (void)Advert::ParseFile(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()), &failed);
}

// A level's building and attack data: the same bytes are read as both.
void ReadLevelData(std::span<const std::uint8_t> bytes) {
    TheHost();
    JsonDocument document;
    if (!document.parseFromData(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()))) return;
    ObjectGenerator::LevelSpecificData::Initialize();
    Level::PreloadArchiveManager::Initialize();
    {
        const auto loader = MakeRef<Level::LevelLoader>();
        std::string generalFolder;
        Model::BasePropertyProcessor bag(4);
        loader->ParseStaticElement(document.root(), generalFolder, bag);
        if (const auto waves = loader->ParseAttackElement(document.root())) (void)waves->GetWaveInfo();
    }
    Level::PreloadArchiveManager::Terminate();
    ObjectGenerator::LevelSpecificData::Terminate();
}

void ReadSlideScript(std::span<const std::uint8_t> bytes) {
    TheHost().assets.Write("CartoonsScripts/Input.xml", Text(bytes));
    const auto show = MakeRef<UserInterface::SlideShowProcessor>();
    show->AddSlidesFromFileScript("CartoonsScripts\\Input.xml");
}

// The ground of a map as a level loads it, and what the level's first frames ask of it: both finders at work, and
// start points of every spawn group.
void ReadGrid(std::span<const std::uint8_t> bytes) {
    constexpr int kUpdates = 24;
    constexpr std::size_t kPointsAsked = 16;
    constexpr int kSpawnGroups = 31;
    Host& host = TheHost();
    host.StartField();
    PlaneRoad& road = *PlaneRoad::Instance();
    if (!road.LoadFromBytes(bytes, "roadmap.txt", *host.defence)) return;
    for (int update = 0; update < kUpdates; ++update) road.update(Testing::HeadlessHost::kFrameMs);

    ObjectPointGenerator& points = road.PointGenerator();
    const std::vector<ObjectPointGenerator::Point> starts = points.Points();
    for (std::size_t i = 0; i < std::min(starts.size(), kPointsAsked); ++i) {
        const GridCell cell{starts[i].x, starts[i].y};
        (void)road.IsAchievedForMonster(road.CornerOf(cell));
        for (const TypeOfPathFinder type : {PathFinderMain, PathFinderBuilding}) {
            int distances[PlaneRoad::kNeighbourCount];
            GridCell next[PlaneRoad::kNeighbourCount];
            int count = 0;
            road.GetClosestPointToTargetPoint(cell, distances, next, count, type);
        }
    }
    for (int group = 0; group <= kSpawnGroups; ++group) (void)points.GeneratePoint(group % 3, {group});
}

// The map's picture, with depths of its size beside it whenever it decodes, so that a picture that loads is drawn.
void ReadMapPicture(std::span<const std::uint8_t> bytes) {
    // Larger pictures are refused before their depths are read; no need to write depths for them.
    constexpr std::size_t kMostDepths = std::size_t{1} << 24;
    Host& host = TheHost();
    host.StartField();
    const std::string picture = GetResourceImagePath(std::string("fuzzmap") + kMapPictureSuffix);
    const std::string depths = GetResourceImagePath(std::string("fuzzmap") + kDepthMapSuffix);
    host.assets.Write(picture, Text(bytes));
    const Engine::Image decoded = Engine::Image::Decode(bytes);
    const std::size_t pixels = static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height);
    const auto depthFile = pixels && pixels <= kMostDepths ? WriteDepthMap(std::vector<std::int16_t>(pixels))
                                                           : std::vector<std::uint8_t>();
    host.assets.Write(depths, Text(depthFile));

    IsometryGraphicEngine& renderer = *IsometryGraphicEngine::Instance();
    if (!renderer.LoadFromFile("fuzzmap")) return;
    IwGxClearState();
    renderer.render(0);
    renderer.ResetRenderingParam();
}

// A running game's save, resumed from the main menu as the resume button does, and played for a moment. The input
// is the plain text; the game finds it scrambled. Between inputs the game goes back to its menu, with no files left.
void ReadSave(std::span<const std::uint8_t> bytes) {
    constexpr int kBattleFrames = 12;
    constexpr int kBattleFrameMs = 64;
    Game& game = TheGame();
    AutoreleasePool pool;
    Math::SetRandomSeed(1);
    Math::InitStatictic();
    WriteScrambled(game.userFiles, CGame::kSaveFileName, bytes);
    {
        AutoreleasePool posted;
        PostGameEvent(GameEventRestoreState);
    }
    // The loading screen, then the restore.
    game.battle.Frames(2);
    CGame* running = game.battle.Game();
    const auto* ui = running ? running->GetUserInterface() : nullptr;
    if (ui && ui->GetBuilderType() == UserInterface::BuilderPlay) {
        for (int frame = 0; frame < kBattleFrames; ++frame) game.battle.Host().Frame(kBattleFrameMs);
    }
    if (!game.battle.Leave()) {
        std::fprintf(stderr, "The game did not return to its main menu\n");
        std::abort();
    }
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(game.userFiles.Path(), ignored)) {
        std::filesystem::remove_all(file.path(), ignored);
    }
}

constexpr Reader kReaders[] = {
    {"json", ReadJson},
    {"scrambled_xml", ReadScrambledXml},
    {"progress", ReadProgress},
    {"settings", ReadSettings},
    {"reports", ReadReports},
    {"sprite_frame", ReadSprite},
    {"map", ReadMap},
    {"depth", ReadDepth},
    {"water", ReadWater},
    {"defence", ReadDefence},
    {"camera", ReadCamera},
    {"sound_group", ReadSoundGroup},
    {"uv_map", ReadUvMap},
    {"promotion", ReadPromotion},
    {"level_data", ReadLevelData},
    {"slide_script", ReadSlideScript},
    {"grid", ReadGrid},
    {"map_picture", ReadMapPicture},
    // Last, so that the readers before it share one host.
    {"save", ReadSave},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

void Release() {
    TheLive().game.reset();
    TheLive().host.reset();
}

const Reader* FindReader(std::string_view name) {
    for (const Reader& reader : kReaders) {
        if (name == reader.name) return &reader;
    }
    return nullptr;
}

}  // namespace Fuzz
