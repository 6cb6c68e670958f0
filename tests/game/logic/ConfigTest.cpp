/*
 * Checks that Config brings settings back after the store has dropped its copies, keeps the values
 * of different users and roles apart, and refuses keys and secrets that must not reach a settings
 * file. SecureStorage is tested beside it as the place where secrets do go. The tests rely on the
 * base fixture having a user and the role 10001 set, since they write user and role settings
 * without choosing an owner first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ConfigStore.h"
#include "engine/FileSystem.h"
#include "game/logic/SecureStorage.h"
#include "game/logic/systems/Config.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

class ConfigTest : public test::GameTest {
protected:
    Config& config() { return *Config::getInstance(); }
    // A file that cannot be opened gives an empty string, because nothing is copied from its
    // buffer.
    std::string fileText(const std::string& relative) {
        std::ifstream in(eng().files().inWritable(relative));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // What a fresh run of the client reads: the store forgets its copies.
    void restartStore() { eng().config().reloadAll(); }
};

TEST_F(ConfigTest, EachKindReadsBackWhatWasWrittenAfterARestart) {
    // The value holds what a line-based key=value file would trip on: outer spaces, quotes, an
    // equals sign and a line break. It survives only if it is escaped on writing and unescaped on
    // reading.
    config().setCommonSetting("string", "username", "  alice \"the\" = great\nline2  ");
    config().setCommonSetting("bool", "sound", false);
    config().setCommonSetting("int", "volume", 70);
    config().setUserSetting("string", "noticeConfig", "{a=1}");
    config().setRoleSetting("int", "topLevel", 42);
    restartStore();
    EXPECT_EQ(config().getCommonSetting("string", "username", ""), Value("  alice \"the\" = great\nline2  "));
    // The default differs from the stored value here and in the reads around it, so a lost setting
    // cannot pass for one read back.
    EXPECT_EQ(config().getCommonSetting("bool", "sound", true), Value(false));
    EXPECT_EQ(config().getCommonSetting("int", "volume", 0), Value(70));
    EXPECT_EQ(config().getUserSetting("string", "noticeConfig", ""), Value("{a=1}"));
    EXPECT_EQ(config().getRoleSetting("int", "topLevel", 0), Value(42));
    // Missing keys give the default as given.
    EXPECT_EQ(config().getRoleSetting("int", "inviteDramaFinish", 0), Value(0));
    EXPECT_EQ(config().getCommonSetting("string", "nothing", "dflt"), Value("dflt"));
}

TEST_F(ConfigTest, UserAndRoleScopesBelongToTheirOwner) {
    config().setRoleSetting("int", "topLevel", 5);
    config().setRole("20002");
    // Role 20002 sees the default and not the 5 of role 10001. Its own 9 then leaves that 5
    // untouched, as the read after switching back shows.
    EXPECT_EQ(config().getRoleSetting("int", "topLevel", 0), Value(0));
    config().setRoleSetting("int", "topLevel", 9);
    config().setRole("10001");
    EXPECT_EQ(config().getRoleSetting("int", "topLevel", 0), Value(5));
    // An empty name means that no user is set: reads give the default and writes are refused with
    // an error line.
    config().setUser("");
    EXPECT_EQ(config().getUserSetting("string", "noticeConfig", "none"), Value("none"));
    config().setUserSetting("string", "noticeConfig", "x");
    expectErrorLine("Config.setUserSetting noticeConfig: no User is set");
}

TEST_F(ConfigTest, RefusedKindsKeysAndSecretsWriteNothing) {
    config().setCommonSetting("float", "volume", 1);
    expectErrorLine("unknown kind \"float\"");
    EXPECT_EQ(config().getCommonSetting("float", "volume", 3), Value(3));
    // Written as they are, these keys would be taken for something else in an ini file: no name, a
    // longer value, a section, two lines, a trimmed name or a comment.
    for (const char* key : {"", "a=b", "[section]", "two\nlines", " padded", ";comment"}) config().setCommonSetting("int", key, 1);
    expectErrorLine("Config.setCommonSetting: refused key");
    config().setCommonSetting("string", "password", "hunter2");
    config().setUserSetting("string", "lastPassword", "hunter2");
    expectErrorLine("secrets are kept in the protected storage");
    EXPECT_EQ(fileText(Config::commonFile()).find("hunter2"), std::string::npos);
    EXPECT_EQ(fileText(config().userFile()).find("hunter2"), std::string::npos);
}

TEST_F(ConfigTest, OutsideNamesBecomeFileNamesThatStayInTheSettingsFolder) {
    EXPECT_EQ(settingsFileToken("alice_01-x"), "alice_01-x");
    // Letters, digits, "_" and "-" pass unchanged. Other characters become a percent sign and
    // their hex code, so "." turns into %2E and "/" into %2F, and no path separator is left.
    EXPECT_EQ(settingsFileToken("../../etc/passwd"), "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd");
    std::string longName(500, 'a');
    std::string token = settingsFileToken(longName);
    EXPECT_LE(token.size(), 96u);
    // The two names differ only in their 501st character, far beyond the 96 a token may have, so
    // cutting alone would give both the same file.
    EXPECT_NE(token, settingsFileToken(longName + "b")) << "cut names stay apart by their hash";
    config().setUser("../evil");
    config().setUserSetting("int", "k", 1);
    EXPECT_TRUE(std::filesystem::exists(eng().files().inWritable("settings/user_%2E%2E%2Fevil.ini")));
}

TEST_F(ConfigTest, SecretsLiveInAFileOnlyTheUserCanRead) {
    EXPECT_FALSE(SecureStorage::get("password"));
    // The length is passed because the text contains a NUL, where a plain C string would end. The
    // eight bytes are the seven written characters and the literal's closing NUL.
    ASSERT_TRUE(SecureStorage::set("password", std::string("p\n w\0rd", 8)));
    ASSERT_TRUE(SecureStorage::set("token", "t"));
    EXPECT_EQ(SecureStorage::get("password"), std::string("p\n w\0rd", 8));
    struct stat st {};
    ASSERT_EQ(::stat(SecureStorage::path().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(SecureStorage::remove("password"));
    EXPECT_FALSE(SecureStorage::get("password"));
    EXPECT_EQ(SecureStorage::get("token"), std::string("t"));
    EXPECT_FALSE(logged("p\n w"));
}

}  // namespace
}  // namespace rpg
