#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/Hooks.h"
#include "engine/FileSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/CampaignSystem.h"
#include "launch/framework/Csv.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

class TextsAndTablesTest : public test::GameTest {};

TEST_F(TextsAndTablesTest, TextKeysGiveTheirTextAndAMissingKeyGivesItself) {
    EXPECT_EQ(Localize_cns("DUNHAO"), "、");
    EXPECT_EQ(Localize_cns("SAMPLE_TEXT_WITH_COMMA"), "one, two");
    EXPECT_EQ(Localize_cns("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(hooks::localize("TEAM_ZHENYING_1"), Localize_cns("TEAM_ZHENYING_1")) << "lower layers look texts up here";
    GAME_DEBUG = true;
    Localize_cns("NO_SUCH_KEY");
    EXPECT_TRUE(logged("Localize_cns missing key NO_SUCH_KEY"));
}

// The reader files a row under its key, so a key written twice keeps only its last text, and a key
// in two tables keeps the later table's: the earlier text is lost without a word.
TEST_F(TextsAndTablesTest, NoTextKeyStandsTwiceInTheTextTables) {
    std::map<std::string, std::string> firstSeen;
    for (const char* path : textTableList()) {
        std::string text;
        ASSERT_TRUE(eng().files().readAll(path, text)) << path;
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (number <= 2 || line.empty()) continue;  // the title line and the column names
            const std::string key = line.substr(0, line.find(','));
            const std::string where = std::string(path) + " line " + std::to_string(number);
            auto [it, fresh] = firstSeen.emplace(key, where);
            EXPECT_TRUE(fresh) << key << " at " << where << " stands already at " << it->second;
        }
    }
}

TEST_F(TextsAndTablesTest, DataTablesAreRowsByEntryIdReadOnce) {
    EXPECT_EQ(GetDataRow("CampaignConfig", 1002)["name"], Value("Old Bridge"));
    EXPECT_EQ(CampaignSystem::getInstance()->getCampaignName(1003), "Arena Steps");
    EXPECT_EQ(CampaignSystem::getInstance()->getCampaignName(42), "");
    EXPECT_EQ(GetDataTable("CampaignConfig").tablePtr(), GetDataTable("CampaignConfig").tablePtr());
    // The start forgets the layer's copies, and the tables read again without the reader refusing.
    resetDataTables();
    EXPECT_EQ(GetDataRow("CampaignConfig", 1001)["indexName"], Value("1-1"));
    EXPECT_EQ(Localize_cns("DUNHAO"), "、");
}

TEST_F(TextsAndTablesTest, AnUnknownTableIsOneErrorLineAndNil) {
    EXPECT_TRUE(GetDataTable("NoSuchConfig").isNil());
    EXPECT_TRUE(GetDataRow("NoSuchConfig", 1).isNil());
    EXPECT_EQ(log().count("data table NoSuchConfig is not registered"), 1u);
    expectErrorLine("data table NoSuchConfig is not registered");
}

}  // namespace
}  // namespace rpg
