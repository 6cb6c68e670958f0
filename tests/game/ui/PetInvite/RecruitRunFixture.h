#pragma once
#include <string>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/FileHelpers.h"
#include "support/WindowTest.h"

namespace rpg::test {

// What the tests of quick recruit, the sweep list and the one-key windows share: the hero's diamonds,
// VIP level and save records, the confirm dialog's answers, the top-up stand-in and a table of
// quick-recruit prices of the test's own.
class RecruitRunTest : public WindowTest {
protected:
    // A table of one entry under a number key.
    static Value keyed(int64_t key, const Value& value) {
        Value t = Value::table();
        t.set(key, value);
        return t;
    }
    // Diamonds and VIP level, as the hero answer changes them (HERO_INFO_UPDATE fires).
    void hero(int64_t gold, int64_t vip = 0) { updateHero(Value::record({{"gold", gold}, {"VIP_level", vip}})); }
    // One save record, or none for nil (quietly, as a fresh hero record).
    void record(int key, const Value& value) {
        Value h = GetHeroPropertyInfo();
        Value records = h.get("saveRecord").isTable() ? h.get("saveRecord") : Value::table();
        records.set(key, value.isNil() ? Value() : Value::list({value}));
        h.set("saveRecord", records);
        setHero(h);
    }

    // The answer PET_ENTER_HOOP of a gray circle showing the wanderer.
    static Value enterHoop() {
        return Value::record({{"quality", opPetQuality::gray},
                              {"turnCost", 10},
                              {"freeHoopCount", 0},
                              {"petToShow", Value::list({18000})},
                              {"freeBattleCount", 0}});
    }
    // A field of the last request of that id, as a whole number (-1 when none was sent).
    int64_t sentField(int id, const char* field) {
        const Value fields = lastSent(id);
        return fields.isTable() ? fields.get(field).toInteger() : -1;
    }
    // The confirm dialog of the tip system.
    static ConfirmFrame* dialog() { return MsgSystem::getInstance()->confirmDialog; }
    static bool dialogShown() { return dialog() && dialog()->isVisible(); }
    static std::string dialogText() { return dialogShown() ? dialog()->msgData.msg : ""; }
    void answer(bool yes) {
        auto r = tap(std::string("ConfirmFrame/") + (yes ? "ok" : "cancel"));
        ASSERT_TRUE(r.ok) << r.reason;
    }

    // 1 when the top-up screen stands open on that tab, else 0; the screen is then closed, out of
    // the way of the next taps.
    int topUps(int tab) {
        auto* pay = window<PayFrame>("PayFrame");
        const int n = pay->isVisible() && pay->curIndex == "checkBox" + std::to_string(tab) ? 1 : 0;
        if (n && tab == 2) answerMonthCard();
        pay->hideWnd();
        return n;
    }
    bool tipped(const std::string& key) {
        for (const std::string& t : tagTexts())
            if (t == Localize_cns(key)) return true;
        return false;
    }

    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no " + path + ">";
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }

    // A quick-recruit price table of the test's own in place of the sample one.
    void usePriceTable(const std::string& rows) {
        useDataFile("data/config/Pet/PetQuickRecruitConfig.csv",
                    "prices\nentry_kn,bateGold_n,wipeGold_n,count_n,hoopGold_n\n" + rows);
    }
    // A data file of the test's own (path under the data folder) in place of the sample one; the
    // tables are read again.
    void useDataFile(const std::string& file, const std::string& text) {
        const std::string dir = tempDir + "recruit/";
        writeFile(dir + file, text);
        auto& files = eng().files();
        std::vector<std::string> before = files.searchPaths();
        for (const auto& p : before) files.removeSearchPath(p);
        files.addSearchPath(dir);
        for (const auto& p : before)
            if (p != dir) files.addSearchPath(p);
        resetDataTables();
    }
};

}  // namespace rpg::test
