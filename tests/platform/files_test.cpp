/*
 * Runs the platform's file layer against real folders: resources are read through the search
 * order, documents are saved scrambled and read back, and XML that is too deep or cut short is
 * turned away. The small helpers fold each outcome into one string or bool, so that an expectation
 * compares a single value. Tests first write files into the fixture's asset and user folders, then
 * make the call, and often check the log as well, since a failure is expected to leave its line
 * there.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/xml_building.h"
#include "support/platform_fixture.h"

namespace {

using Files = Testing::PlatformTest;

// The text starts as "stale" to show whether the call clears it: an empty file must give "", and a
// failure must give plain "failed" and not "failedstale".
std::string Read(const std::string& path) {
    std::string text = "stale";
    return ReadAllFile(path, text) ? text : "failed" + text;
}

bool SaveGold(int gold) {
    TiXmlDocument doc;
    AppendXmlElement(StartXmlDocument(doc, "Root"), "World").SetAttribute("gold", gold);
    return CryptoService::SaveDoc(doc, "save.xml");
}

// "none" means that the document did not open. One that opens must hold a World element with a
// gold attribute, as neither pointer is checked.
std::string LoadGold() {
    TiXmlDocument doc;
    if (!CryptoService::OpenDoc(doc, "save.xml", true)) return "none";
    return doc.RootElement()->FirstChildElement("World")->Attribute("gold");
}

std::string Repeat(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(Paths, BackslashesTurnAndOneLeadingSlashGoes) {
    EXPECT_EQ(PlatformPathFormatOrigin("\\Sound\\sound.group"), "Sound/sound.group");
    EXPECT_EQ(PlatformPathFormatOrigin("//a"), "/a");
}

TEST_F(Files, AResourceIsFoundAmongTheAssetsAndThenUnderTheSearchPaths) {
    const Testing::TempDir card;
    assets.Write("Levels/a.json", "asset");
    assets.Write("Extra/Levels/b.json", "extra");
    card.Write("Levels/a.json", "card");
    card.Write("Levels/c.json", "card");
    // Joining with an empty path adds a trailing separator, so that this entry ends in a slash as
    // "Extra/" does.
    host->GetDirector().GetFiles().SetSearchPaths({card.Path() / "", "Extra/"});

    // The card also has this name, but the assets are asked first. The next file is found through
    // "Extra/" alone, and the third on the card alone.
    EXPECT_EQ(Read("Levels\\a.json"), "asset");
    EXPECT_EQ(Read("Levels\\b.json"), "extra");
    EXPECT_EQ(Read("Levels\\c.json"), "card");
    // The same file is found without the slash in front.
    EXPECT_EQ(Read("/Levels/a.json"), "failed");
    EXPECT_EQ(android_fopen("Levels/a.json", "wb"), nullptr);
    // From here the card's folder takes the place of the assets, so the same name gives the other
    // text.
    android_fopen_set_asset_manager(card.Path());
    EXPECT_EQ(Read("Levels\\a.json"), "card");
}

TEST_F(Files, WhatCannotBeReadFailsWithOneLogLine) {
    assets.Write("Levels/empty.txt", "");
    EXPECT_EQ(Read("Levels\\empty.txt"), "");
    EXPECT_EQ(Read("absent.txt"), "failed");
    EXPECT_EQ(Read("Levels"), "failed");
    // The empty file was read without complaint. A missing file fails on opening, while a folder
    // opens and fails on reading, hence the two wordings.
    EXPECT_THAT(log.lines, testing::ElementsAre("Can't open absent.txt", "Can't read Levels"));
}

TEST_F(Files, TheStoreWordMustMatchExactlyAndIsThenKept) {
    assets.Write("marketkey.txt", "amazon\n");
    // The line break spoils the match. This None is not kept, or the corrected file below would go
    // unnoticed.
    EXPECT_EQ(DeviceManager::GetCurrentMarketResourceKind(), StoreBuildKind::None);
    assets.Write("marketkey.txt", "amazon");
    EXPECT_EQ(DeviceManager::GetCurrentMarketResourceKind(), StoreBuildKind::Amazon);
    assets.Write("marketkey.txt", "ios");
    EXPECT_EQ(DeviceManager::GetCurrentMarketResourceKind(), StoreBuildKind::Amazon);
}

TEST_F(Files, ASavedDocumentIsScrambledAndReadsBack) {
    EXPECT_EQ(LoadGold(), "none");
    ASSERT_TRUE(SaveGold(250));
    EXPECT_EQ(LoadGold(), "250");
    EXPECT_TRUE(log.lines.empty());

    const std::string stored = userFiles.Read("save.xml");
    EXPECT_EQ(CryptoService().DecryptString(stored),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Root>\n    <World gold=\"250\" />\n</Root>\n");
    // A round trip would still succeed if both directions changed together, so the stored bytes
    // are pinned too.
    EXPECT_EQ(stored.substr(0, 5), "\x7f\x74\xa3\x76\xcf") << "another table would lose every player's progress";
    TiXmlDocument doc;
    EXPECT_FALSE(CryptoService::OpenDoc(doc, "save.xml", false));

    // Now both folders hold the document: the saved copy with 1 hides this one until it is
    // removed.
    assets.Write("save.xml", stored);
    ASSERT_TRUE(SaveGold(1));
    EXPECT_EQ(LoadGold(), "1");
    EXPECT_TRUE(RemoveWritableFile("save.xml"));
    EXPECT_EQ(LoadGold(), "250") << "the copy among the assets";
}

TEST_F(Files, AFailedSaveIsLoggedAndKeepsTheOldFile) {
    ASSERT_TRUE(SaveGold(250));
    // Writing to /dev/full fails for want of space, so the save breaks on its temporary file,
    // before the old one is replaced.
    std::filesystem::create_symlink("/dev/full", userFiles.Path() / "save.xml.tmp");
    EXPECT_FALSE(SaveGold(0));
    EXPECT_EQ(log.Count("save.xml"), 1);
    EXPECT_EQ(LoadGold(), "250");
    EXPECT_TRUE(SaveGold(7)) << "nothing of the failure is left in the way";
}

TEST_F(Files, AbsurdlyNestedXmlIsRefusedHoweverItIsDisguised) {
    TiXmlDocument doc;
    // Each piece opens one element and hides something that looks like its end in an attribute, a
    // comment or CDATA. A check fooled by that would count no depth at all.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!-- > </a> -->", "<a><![CDATA[></a>]]>", "<a b=\"></a>\">"}) {
        EXPECT_FALSE(ParseXml(doc, Repeat(level, 200'000), "deep.xml")) << level;
    }
    EXPECT_EQ(log.Count("deep.xml: elements are nested"), 5);
    // Thousands of siblings never go deeper than two, provided that the <d> in the comment is not
    // counted as an opening.
    EXPECT_TRUE(ParseXml(doc, "<r>" + Repeat("<a/><b c='>'></b><!-- <d> -->", 1000) + "</r>", "wide.xml"));
}

// The parser steps over a character by its first byte, so that one cut short would send it past the end.
TEST_F(Files, XmlWithACharacterCutShortIsRefusedAndWholeOnesAreRead) {
    TiXmlDocument doc;
    using namespace std::string_literals;
    // In turn: a first byte with nothing after it, three bytes of four, a zero where the second
    // byte belongs, and a following byte with no first. The s suffix keeps the zero inside the
    // string.
    for (const std::string& text : {"<a>\xef"s, "<a>\xf0\x9f\x98</a>"s, "<a>\xc3\0</a>"s, "<a>\x80</a>"s}) {
        EXPECT_FALSE(ParseXml(doc, text, "cut.xml")) << text;
    }
    EXPECT_EQ(log.Count("cut.xml: not well-formed"), 4);
    // Starts with a byte order mark and has characters of two, three and four bytes.
    ASSERT_TRUE(ParseXml(doc, "\xef\xbb\xbf<a b='\xc3\xa9'>\xe2\x82\xac \xf0\x9f\x98\x80</a>", "whole.xml"));
    EXPECT_STREQ(doc.RootElement()->GetText(), "\xe2\x82\xac \xf0\x9f\x98\x80");
    EXPECT_STREQ(doc.RootElement()->Attribute("b"), "\xc3\xa9");
}

}  // namespace
