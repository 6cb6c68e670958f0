#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "engine/ui/Colors.h"
#include "game/ui/Wing/WingsFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The wing windows' fixture: the hero (body 18000, VIP 3) and a wing record to start from: active,
// level 3, wearing look 90058, the looks 90057 and 90058, common skills 101 and 102 in slots 1 and
// 2, one advanced slot open and empty. Looks of the sample table: 90057 level 1, 90058 level 3, 90059
// level 6, 90060 the blessing look (item 10003 x2), 90061 level 9, 90062 item 10005 x3.
class WingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        updateHero(Value::record({{"body", 18000}, {"VIP_level", 3}}));
    }

    static Value ids(std::vector<int64_t> list) {
        Value t = Value::table();
        for (size_t i = 0; i < list.size(); ++i) t.set(static_cast<int64_t>(i + 1), list[i]);
        return t;
    }
    static Value looks(std::vector<int64_t> list) {
        Value t = Value::table();
        for (int64_t m : list) t.set(m, true);
        return t;
    }
    static Value record() {
        return Value::record({{"isActive", 1},
                              {"level", 3},
                              {"currentModel", 90058},
                              {"state", opWingState::On},
                              {"skillList", ids({101, 102, 0, 0})},
                              {"advancedSkillList", ids({0, 0, 0, 0, 0, 0})},
                              {"skillSlot", 1},
                              {"unlockModelList", looks({90057, 90058})},
                              {"strength", 10},
                              {"intellect", 7},
                              {"agility", 0},
                              {"power", 4}});
    }
    // The record with some fields changed.
    static Value with(Value base, const Value& changes) {
        Value copy = Value::table();
        if (const Table* t = base.tablePtr())
            for (const auto& [k, v] : *t) copy.set(k, v);
        if (const Table* t = changes.tablePtr())
            for (const auto& [k, v] : *t) copy.set(k, v);
        return copy;
    }
    static void setWing(const Value& info) {
        WingSystem::getInstance()->setActive(info["isActive"].toInteger() != 0);
        WingSystem::getInstance()->setWingInfo(info);
    }
    // The prop store's stacks, each (id, entry, count).
    static void props(std::vector<std::array<int64_t, 3>> stacks) {
        std::vector<Value> items;
        for (const auto& [id, entry, count] : stacks)
            items.push_back(Value::record({{"id", id}, {"entry", entry}, {"count", count}}));
        ItemSystem::getInstance()->setStoreItems(itemRefStore::DaoJu, items);
    }

    WingsFrame* hub() { return window<WingsFrame>("WingsFrame"); }
    void openHub(const Value& info = record()) {
        setWing(info);
        hub()->loadWnd();
        hub()->SHOW_Action();
        frames(10, 50);
    }
    bool shown(const std::string& path) {
        const ui::Control* c = control(path);
        if (!c) return false;
        for (const ui::Control* at = c; at; at = at->parent())
            if (!at->isVisible()) return false;
        return true;
    }
    std::string title(const std::string& path) {
        const ui::Control* c = control(path);
        return c ? c->title() : "<no " + path + ">";
    }
    // The wing look the actor in a viewer wears, "" for none or no actor.
    scene::Actor* actorIn(const std::string& viewerPath) {
        auto* viewer = dynamic_cast<ui::ActorViewer*>(control(viewerPath));
        return viewer ? static_cast<scene::Actor*>(viewer->actor()) : nullptr;
    }
    std::string wingIn(const std::string& viewerPath) {
        scene::Actor* actor = actorIn(viewerPath);
        return actor ? actor->wing() : "";
    }
    // What the actor in a viewer plays: "action/looping or once/pace", "" with no actor.
    std::string playIn(const std::string& viewerPath) {
        scene::Actor* actor = actorIn(viewerPath);
        if (!actor) return "";
        return actor->action() + (actor->isActionLooping() ? "/looping/" : "/once/") +
               std::to_string(actor->actionSpeed()).substr(0, 3);
    }
    // The skill of each shown row of a wing-skill list ("<window>/skillList_item<k>_bg"), read from
    // the window's map of row buttons to skills; and the row (from 1) of one skill, 0 for none.
    std::vector<int64_t> skillRows(const std::string& window, const std::map<std::string, int64_t>& nameToSkillId) {
        std::vector<int64_t> out;
        for (int k = 1; shown(window + "/skillList_item" + std::to_string(k) + "_bg"); ++k) {
            auto at = nameToSkillId.find("skillList_item" + std::to_string(k) + "_btn");
            out.push_back(at == nameToSkillId.end() ? 0 : at->second);
        }
        return out;
    }
    static int rowIn(const std::vector<int64_t>& rows, int64_t skill) {
        for (size_t k = 0; k < rows.size(); ++k)
            if (rows[k] == skill) return static_cast<int>(k) + 1;
        return 0;
    }
    bool tipped(const std::string& key) {
        for (const auto& t : tagTips())
            if (t == Localize_cns(key)) return true;
        return false;
    }
    std::vector<std::pair<int32_t, int32_t>> fed() {
        std::vector<std::pair<int32_t, int32_t>> out;
        const Value sent = lastSent(opCodes::C2G_WING_DEVELOP);
        if (const Table* list = sent["itemList"].tablePtr())
            for (const auto& [k, pair] : *list) out.emplace_back(pair["id"].toInteger(), pair["count"].toInteger());
        return out;
    }
};

}  // namespace rpg::test
