#include "fuzz/readers.h"

#include <tinyxml.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/advert.h"
#include "core/autorelease_pool.h"
#include "core/json.h"
#include "core/property_bag.h"
#include "game/field/camera_file.h"
#include "game/field/level_field_file.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_loader.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "game/world/defence_file.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/display_manager.h"
#include "platform/reset.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/sprite_frame.h"
#include "render/water/water_file.h"
#include "screens/menus/intro/slide_show_processor.h"
#include "sound/sound_resource_loader.h"
#include "stats/game_center.h"
#include "stats/statistics_manager.h"
#include "support/headless_host.h"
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

// A headless host over asset and user folders of its own, made once for the whole run. The readers of whole files
// find their input where the game would look for it.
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
    // The user's files are scrambled on disk; the input is the plain text, so that the fuzzer reaches the XML.
    void WriteScrambled(const char* name, std::span<const std::uint8_t> bytes) const {
        const auto scrambled = CryptoService().CryptString(std::string(Text(bytes)));
        WriteUserFile(name, scrambled);
    }

    Testing::TempDir assets;
    Testing::TempDir userFiles;
    std::optional<Testing::HeadlessHost> host;
};

Host& TheHost() {
    static Host host;
    return host;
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
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

const Reader* FindReader(std::string_view name) {
    for (const Reader& reader : kReaders) {
        if (name == reader.name) return &reader;
    }
    return nullptr;
}

}  // namespace Fuzz
