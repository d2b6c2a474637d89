// The player's files under a writer killed at any moment, a full disk and a folder that takes no new files.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "game/session/game.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/xml_building.h"
#include "screens/screen_fixture.h"
#include "stats/game_center.h"
#include "stats/statistics_manager.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kUserFiles[] = {Statistics::kProgressFileName, "ConfigLite.xml", CGame::kSaveFileName,
                                  Statistics::kReportFileName};

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// Generation g of a file: its number, and a body long enough that a kill often lands inside the write.
std::string Body(int generation) { return std::string(40'000 + generation % 7 * 5'000, 'a' + generation % 26); }

bool Save(const char* name, int generation) {
    TiXmlDocument doc;
    TiXmlElement& root = StartXmlDocument(doc, "Root");
    root.SetAttribute("generation", generation);
    AppendXmlElement(root, "Body").SetAttribute("text", Body(generation));
    return CryptoService::SaveDoc(doc, name);
}

// The generation that the file holds, whole; 0 when there is none yet, -1 when it is torn or damaged.
int GenerationOf(const fs::path& folder, const char* name) {
    std::error_code missing;
    if (!fs::exists(folder / name, missing)) return 0;
    TiXmlDocument doc;
    if (!CryptoService::OpenDoc(doc, name, true)) return -1;
    const TiXmlElement* root = doc.FirstChildElement("Root");
    int generation = -1;
    if (!root || root->QueryIntAttribute("generation", &generation) != TIXML_SUCCESS) return -1;
    const TiXmlElement* body = root->FirstChildElement("Body");
    const char* text = body ? body->Attribute("text") : nullptr;
    return text && text == Body(generation) ? generation : -1;
}

using KilledWriter = Testing::PlatformTest;

// A child saves the four files over and over; it is killed after a random wait. Each file is then the generation
// last written whole or the one after it, never older than before, and never torn.
TEST_F(KilledWriter, EveryFileIsTheOldOrTheNewOneWhole) {
    const int kills = FromEnvironment("QUORVATH_KILLS", 40);
    std::mt19937 random(FromEnvironment("QUORVATH_KILL_SEED", 1));
    std::map<std::string, int> seen;
    int next = 1;
    int changed = 0;
    int midWrite = 0;
    for (int round = 0; round < kills; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int generation = next;; ++generation) {
                for (const char* name : kUserFiles) Save(name, generation);
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 30'000)(random));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status));

        midWrite += std::ranges::any_of(
            kUserFiles, [&](const char* name) { return fs::exists(userFiles.Path() / (std::string(name) + ".tmp")); });
        for (const char* name : kUserFiles) {
            SCOPED_TRACE(testing::Message() << name << " after kill " << round);
            const int generation = GenerationOf(userFiles.Path(), name);
            ASSERT_GE(generation, seen[name]) << "torn, damaged or older than before";
            changed += generation != seen[name];
            seen[name] = generation;
            next = std::max(next, generation + 1);
        }
    }
    std::printf("%d kills, %d of them inside a write; %d files found replaced\n", kills, midWrite, changed);
    EXPECT_GT(changed, 0) << "the writer never got a file down";
    for (const char* name : kUserFiles) EXPECT_TRUE(Save(name, next)) << "a left-over temporary file is in the way";
}

// The game goes on when nothing can be written: each failure is logged and the old files stay as they were.
class UnwritableFolder : public Testing::ScreenTest {
protected:
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const char* name : kUserFiles) files[name] = userFiles.Read(name);
        return files;
    }
    // Everything the game writes: the settings, the checkpoint and the progress, through the events that write them.
    // Before each step the folder is made unwritable again, since a failed write takes its temporary file away.
    void WriteEverything(void (*block)(const fs::path& temporary) = nullptr) {
        const auto step = [&](const std::function<void()>& write) {
            for (const char* name : kUserFiles) {
                const fs::path temporary = userFiles.Path() / (std::string(name) + ".tmp");
                if (block && !fs::exists(fs::symlink_status(temporary))) block(temporary);
            }
            write();
        };
        step([] { ConfigManager::Instance()->IsMusic(!ConfigManager::Instance()->IsMusic()); });
        step([] {
            Model::GoldEvent checkpoint(0, 0, true, SaveStateLevelLost);
            PostGameEvent(GameEventSaveState, nullptr, &checkpoint);
        });
        step([] { Statistics::StatisticsManager::Instance()->SaveUserSaving(); });
        step([] {
            if (auto* center = Statistics::GameCenter::Instance()) center->SaveReports();
        });
        step([&] { host->GetApplication().DidEnterBackground(); });
        for (int frame = 0; frame < 200; ++frame) step([&] { host->Frame(); });
        step([&] { host->GetApplication().WillEnterForeground(); });
        for (int frame = 0; frame < 200; ++frame) step([&] { host->Frame(); });
    }
};

TEST_F(UnwritableFolder, TheGamePlaysOnAndKeepsTheOldFiles) {
    struct Case {
        const char* what;
        void (*block)(const fs::path& temporary);
    };
    const Case cases[] = {
        {"a full disk", [](const fs::path& temporary) { fs::create_symlink("/dev/full", temporary); }},
        // A folder in the way refuses the new file even to root, as a read-only folder would.
        {"a folder that takes no files", [](const fs::path& temporary) { fs::create_directory(temporary); }},
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(EnterLevelOne());
    WriteEverything();
    const auto before = Files();
    for (const auto& [name, bytes] : before) ASSERT_FALSE(bytes.empty()) << name << " was never written";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.lines.clear();
        WriteEverything(c.block);
        EXPECT_EQ(Screen(), UserInterface::BuilderPlay) << "the battle goes on";
        EXPECT_EQ(Files(), before);
        for (const char* name : kUserFiles) EXPECT_GE(log.Count(name), 1) << name;
        for (const char* name : kUserFiles) fs::remove(userFiles.Path() / (std::string(name) + ".tmp"));
    }
    WriteEverything();
    EXPECT_NE(Files(), before) << "once the folder takes files again, the game writes them";
}

}  // namespace
