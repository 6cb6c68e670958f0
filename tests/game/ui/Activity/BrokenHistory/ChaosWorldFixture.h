#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyActivityListFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyHintFrame.h"
#include "game/ui/Team/TeamFixture.h"

namespace rpg::test {

// The chaos world over the sample hero: the field activity announced, the server clock set, and
// the map, its area popup and the room list opened as the player opens them.
class ChaosWorldTest : public TeamTest {
protected:
    static constexpr int64_t kNow = 1800000000;
    // The area buttons of the map by area id (the map's fixed table).
    static std::string areaButton(int64_t area) {
        for (size_t i = 0; i < BrokenHistroyFrame::kAreas.size(); ++i)
            if (BrokenHistroyFrame::kAreas[i].id == area) return "BrokenHistroyFrame/" + BrokenHistroyFrame::buttonName(i + 1);
        return "<no area>";
    }

    void SetUp() override {
        TeamTest::SetUp();
        field = addActivity<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
        setServerTime(kNow);
    }

    BrokenHistroyFrame* map() { return window<BrokenHistroyFrame>("BrokenHistroyFrame"); }
    BrokenHistroyHintFrame* popup() { return window<BrokenHistroyHintFrame>("BrokenHistroyHintFrame"); }
    BrokenHistroyActivityListFrame* rooms() {
        return window<BrokenHistroyActivityListFrame>("BrokenHistroyActivityListFrame");
    }
    void openMap() {
        map()->showWnd();
        frames(5, 50);
    }
    void openArea(int64_t area) {
        if (!map()->isVisible()) openMap();
        press(areaButton(area));
        frames(5, 50);
    }
    // The room list of an area through the popup's enter button, answered with `people` per room.
    void openRooms(int64_t area, std::vector<int> people = {10, 30}) {
        openArea(area);
        press("BrokenHistroyHintFrame/enter_btn");
        giveRooms(people);
    }
    void giveRooms(const std::vector<int>& people, const std::vector<int>& effects = {}) {
        Value list = Value::table();
        for (size_t i = 0; i < people.size(); ++i)
            list.push(Value::record({{"people", people[i]}, {"effect", i < effects.size() ? effects[i] : 100}}));
        deliver(EventDefine::BROKENHISTROY_RECV_ROOMLIST, Value::record({{"roomList", list}}));
    }
    void setRecord(int key, int64_t value) {
        Value records = Value::table();
        records.set(key, Value::list({value}));
        updateHero(Value::record({{"saveRecord", records}}));
    }
    void setHeroLevel(int level) { setUpHero(Value::record({{"level", level}})); }
    // The pet formation the final entry alone needs.
    static void giveFormation() { CampaignSystem::getInstance()->updateCampaignArray({301, 0, 0, 0, 0, 0}, BattleQueueType::Campaign); }
    std::string dialogText() {
        auto* text = dynamic_cast<ui::RichDisplayer*>(control("ConfirmFrame/wnd/text"));
        return text && shown("ConfirmFrame/wnd") ? text->markup() : "";
    }
    static std::string text(const std::string& key) { return Localize_cns(key); }
    std::vector<std::string> fieldCalls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : field->calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    BrokenHistoryActivity* field = nullptr;
};

}  // namespace rpg::test
