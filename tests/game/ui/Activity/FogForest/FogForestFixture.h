#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/Value.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FogForest.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/PointShops/PointShopFixture.h"

namespace rpg::test {

// The misty forest's windows over the sample game, with the forest's object made by hand and the
// top layer at 10 (the sample ForestConfig has ten layers, prizes at 3, 5, 6 and 10), and the point
// shops' helpers for the forest's own shop.
class FogForestTest : public PointShopTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        opFogForestConfig::maxLayer = 10;
        if (!forest()) ActivitySystem::getInstance()->addActivity(MiWuSenLinActivity::New(ActivityDefine::MiWuSenLin));
        forest()->announced = true;
    }
    void TearDown() override {
        opFogForestConfig::maxLayer = 10;
        WindowTest::TearDown();
    }
    MiWuSenLinActivity* forest() { return GetActivityAs<MiWuSenLinActivity>(ActivityDefine::MiWuSenLin); }

    // A map of whole numbers to whole numbers.
    static Value numbers(std::initializer_list<std::pair<int64_t, int64_t>> pairs) {
        Value t = Value::table();
        for (const auto& [k, v] : pairs) t.set(Value(k), Value(v));
        return t;
    }
    // A doorList of one layer's doors.
    static Value doors(int64_t layer, std::initializer_list<int64_t> keys) {
        Value entry = Value::table();
        for (int64_t k : keys) entry.set(Value(k), Value(1));
        Value list = Value::table();
        list.set(Value(layer), entry);
        return list;
    }
    // Pet entries to health lists ({hp}).
    static Value health(std::initializer_list<std::pair<int64_t, int64_t>> pairs) {
        Value t = Value::table();
        for (const auto& [entry, hp] : pairs) t.set(Value(entry), Value::list({hp}));
        return t;
    }
    // The hero's pets replaced: uid k + 1 of the entry, with its combat force.
    static void ownPets(const std::vector<std::pair<int64_t, int64_t>>& entryAndForce) {
        PetSystem* pets = PetSystem::getInstance();
        std::vector<Value> uids;
        if (const Table* t = pets->getPetInfoList().tablePtr())
            for (const auto& [uid, unused] : *t) uids.push_back(uid);
        for (const Value& uid : uids) pets->setPetInfo(uid, Value());
        int64_t uid = 900;
        for (const auto& [entry, force] : entryAndForce) {
            ++uid;
            pets->setPetInfo(Value(uid), Value::record({{"id", uid}, {"entry", entry}, {"level", 30}, {"combateForce", force}}));
        }
    }
    static void formation(std::vector<int64_t> slots) {
        slots.resize(6, 0);
        CampaignSystem::getInstance()->updateCampaignArray(slots, BattleQueueType::DailyOne);
    }

    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no control at " + path + ">";
    }
    std::string rich(const std::string& path) {
        // The wrapped rows read as one line.
        auto* r = dynamic_cast<ui::RichDisplayer*>(control(path));
        if (!r) return "<no rich text at " + path + ">";
        std::string text = r->plainText();
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        return text;
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
    bool tapOk(const std::string& path) {
        const auto r = tap(path);
        EXPECT_TRUE(r.ok) << path << ": " << r.reason;
        frames(1, 16);
        return r.ok;
    }
    static bool hasTip(const std::string& tip) {
        for (const std::string& t : tagTexts())
            if (t == tip) return true;
        return false;
    }
};

}  // namespace rpg::test
