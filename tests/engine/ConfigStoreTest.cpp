/*
 * Reading, changing and saving ini files through ConfigStore is tested against real files in
 * temporary folders. Values are looked up by file, section and key, with a fallback for what is
 * absent or unreadable. Setters change memory, flush writes one file to the writable folder, and
 * reload or reloadAll makes the next read come from disk. The later tests use that cycle to tell
 * what was really saved and which copy of a file is chosen.
 */
#include "engine/ConfigStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileSystem.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::engine {
namespace {

namespace fs = std::filesystem;
using test::writeFile;

class ConfigStoreTest : public test::TempFilesTest {
protected:
    // The base set-up comes first because the store is built on the file system object it
    // provides.
    void SetUp() override {
        TempFilesTest::SetUp();
        config = std::make_unique<ConfigStore>(*files);
    }
    std::unique_ptr<ConfigStore> config;
};

TEST_F(ConfigStoreTest, TypedGettersReadValuesAndFallBackToTheirDefaults) {
    // The text starts with a UTF-8 byte order mark, which must not become part of the key "top".
    // That key stands before any header and so belongs to the section with the empty name. The
    // mode line has blanks around key and value and ends in \r\n, yet must read as 3.
    writeFile(app + "launch.ini",
              "\xEF\xBB\xBF"
              "top=1\n"
              "; a comment\n"
              "# another\n"
              "[launch]\n"
              "  mode = 3  \r\n"
              "hex=0x10\n"
              "rate=2.5\n"
              "debug=true\n"
              "guide=No\n"
              "net_stat=1\n"
              "off=0\n"
              "odd=maybe\n"
              "word=abc\n"
              "url = http://host/a?b=c \n"
              "empty=\n"
              "not a pair\n"
              "[other]\n"
              "mode=7\n");
    const std::string f = "launch.ini", s = "launch";
    EXPECT_EQ(config->getInt(f, "", "top"), 1);
    EXPECT_EQ(config->getInt(f, s, "mode", 1), 3);
    EXPECT_EQ(config->getInt(f, "other", "mode", 1), 7);
    EXPECT_EQ(config->getInt(f, s, "hex"), 16);
    EXPECT_EQ(config->getInt(f, s, "word", 5), 5);
    EXPECT_EQ(config->getInt(f, s, "missing", 5), 5);
    EXPECT_DOUBLE_EQ(config->getFloat(f, s, "rate"), 2.5);
    EXPECT_DOUBLE_EQ(config->getFloat(f, s, "word", 1.5), 1.5);

    // "odd=maybe" is asked with both fallbacks: getting true and then false proves that an unknown
    // word yields the fallback, not a fixed value.
    struct BoolCase {
        const char* key;
        bool fallback;
        bool expected;
    } bools[] = {
        {"debug", false, true},  {"guide", true, false}, {"net_stat", false, true}, {"off", true, false},
        {"odd", true, true},     {"odd", false, false},  {"missing", true, true},
    };
    for (const auto& b : bools) EXPECT_EQ(config->getBool(f, s, b.key, b.fallback), b.expected) << b.key;

    // The value contains a second "=", so a line is split at the first one; the blank at its end
    // is dropped.
    EXPECT_EQ(config->getString(f, s, "url"), "http://host/a?b=c");
    // A key with nothing after "=" exists and reads as an empty string, so the fallback "x" is not
    // used. A line without "=" creates no key.
    EXPECT_EQ(config->getString(f, s, "empty", "x"), "");
    EXPECT_TRUE(config->hasKey(f, s, "empty"));
    EXPECT_FALSE(config->hasKey(f, s, "not a pair"));
    EXPECT_EQ(config->getString(f, "nosuch", "mode", "d"), "d");
    EXPECT_EQ(config->getString("nosuch.ini", s, "mode", "0.0.0"), "0.0.0");
}

TEST_F(ConfigStoreTest, SetterChangesMemoryAndFlushWritesOnlyThatFile) {
    config->setString("cache.ini", "version", "appVer", "1.0.0");
    config->setString("other.ini", "a", "b", "c");
    EXPECT_EQ(config->getString("cache.ini", "version", "appVer"), "1.0.0");
    // Sets and flushes are counted per file, and a set alone writes nothing.
    EXPECT_EQ(config->setCount("cache.ini"), 1);
    EXPECT_EQ(config->flushCount("cache.ini"), 0);

    EXPECT_TRUE(config->flush("cache.ini"));
    EXPECT_EQ(config->flushCount("cache.ini"), 1);
    EXPECT_EQ(config->flushCount("other.ini"), 0);
    EXPECT_TRUE(fs::exists(writable + "cache.ini"));
    EXPECT_FALSE(fs::exists(writable + "other.ini"));

    // Read back from disk: the flushed file keeps its value, the other one loses it.
    config->reloadAll();
    EXPECT_EQ(config->getString("cache.ini", "version", "appVer"), "1.0.0");
    EXPECT_EQ(config->getString("other.ini", "a", "b", "gone"), "gone");
}

TEST_F(ConfigStoreTest, FlushKeepsTheOtherKeysAndALineBreakCannotAddALine) {
    writeFile(writable + "cache.ini", "[version]\nappVer=1.0.0\nresVer=1.0.3\n[user]\nname=x\n");
    // This set is the first use of the file, so the store has to take in what is on disk before it
    // changes resVer; otherwise the flush would lose appVer and the user section.
    config->setString("cache.ini", "version", "resVer", "1.0.4\n[evil]\nk=v");
    ASSERT_TRUE(config->flush("cache.ini"));
    config->reload("cache.ini");
    EXPECT_EQ(config->getString("cache.ini", "version", "appVer"), "1.0.0");
    // The line breaks are removed and the rest of the value is kept. Written as they were, they
    // would make "[evil]" a section of its own at the next reload.
    EXPECT_EQ(config->getString("cache.ini", "version", "resVer"), "1.0.4[evil]k=v");
    EXPECT_EQ(config->getString("cache.ini", "user", "name"), "x");
    EXPECT_FALSE(config->hasKey("cache.ini", "evil", "k"));
}

TEST_F(ConfigStoreTest, WritableCopyWinsOverShippedAndSearchedOnes) {
    writeFile(app + "cache.ini", "[version]\nappVer=9.9.9\n");
    writeFile(writable + "update/cache.ini", "[version]\nappVer=5.5.5\n");
    EXPECT_EQ(config->getString("cache.ini", "version", "appVer"), "9.9.9");
    // Neither folder is searched at first, so the shipped 9.9.9 is found. No cache.ini lies
    // directly in the writable folder yet, which lets the one under update/ win after the reload.
    files->addSearchPath(writable);
    files->addSearchPath(writable + "update/");
    config->reload("cache.ini");
    EXPECT_EQ(config->getString("cache.ini", "version", "appVer"), "5.5.5");

    // Once the writable folder has its own copy, that one beats both others.
    writeFile(writable + "cache.ini", "[version]\nappVer=1.0.0\n");
    config->reload("cache.ini");
    EXPECT_EQ(config->getString("cache.ini", "version", "appVer"), "1.0.0");
}

TEST_F(ConfigStoreTest, FlushedFileReadsBackWithoutTheWritableFolderOnTheSearchPath) {
    writeFile(app + "cache.ini", "[version]\nappVer=9.9.9\n");
    // No search path is added here, so reading 1.2.3 after the reload shows that the writable
    // folder is looked at regardless, ahead of the shipped 9.9.9.
    config->setString("cache.ini", "version", "appVer", "1.2.3");
    ASSERT_TRUE(config->flush("cache.ini"));
    config->reload("cache.ini");
    EXPECT_EQ(config->getString("cache.ini", "version", "appVer"), "1.2.3");
}

TEST_F(ConfigStoreTest, FlushThatCannotWriteSaysSoAndLogsIt) {
    // A folder that bears the file's name makes opening it for writing fail.
    fs::create_directories(writable + "cache.ini");
    config->setString("cache.ini", "version", "appVer", "1.0.0");
    EXPECT_FALSE(config->flush("cache.ini"));
    EXPECT_TRUE(log().contains(LogLevel::Error, "ConfigStore.flush cannot write cache.ini"));
}

}  // namespace
}  // namespace rpg::engine
