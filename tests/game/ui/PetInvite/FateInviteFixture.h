#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "game/ui/PetInvite/FateInviteFrame.h"
#include "game/ui/PetInvite/InviteFailedFrame.h"
#include "game/logic/PetRosterAnswer.h"

namespace rpg::test {

// The fate invite over the pet main screen, on the sample advance steps: the archer (12) into the
// wind hawk (18031) for two ores at exact qualities; the tide spirit (18002) into the ember lion
// (18007), with the golden drake (18001) as hidden pet, for five materials.
class FateInviteTest : public PetScreenTest {
protected:
    static constexpr int32_t kArcher = 12, kHawk = 18031, kTide = 18002, kLion = 18007, kDrake = 18001;
    static constexpr int32_t kArcherUid = 812, kTideUid = 818;
    inline static const std::string kWnd = "FateInviteFrame/";

    void SetUp() override {
        PetScreenTest::SetUp();
        for (const char* model : {"12", "18031", "18002", "18007", "18001"})
            scene::Scene::get().models().define(model, {{"idle", 1000}, {"attack", 800}});
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [](G2C_PET_LIST& m) {
            m.pets = {rosterPet(kArcherUid, kArcher, kWandererSkills, {{"level", 40}}),
                      rosterPet(kTideUid, kTide, kWandererSkills, {{"level", 40}})};
        });
    }

    FateInviteFrame* invite() { return window<FateInviteFrame>("FateInviteFrame"); }
    InviteFailedFrame* failed() { return window<InviteFailedFrame>("InviteFailedFrame"); }

    // As the pet main screen opens it: the three setters, then pushed over the screen.
    void openInvite(const Value& uid, const Value& target, const Value& rate) {
        if (!screen()->isVisible()) open();
        invite()->setDstPetEntry(target);
        invite()->setSubordinateId(uid);
        invite()->setSuccessRate(rate);
        screen()->pushShowWnd("FateInviteFrame", false);
        frames(5, 60);
    }
    static void hold(int64_t entry, int64_t quality, int64_t count) {
        ItemSystem::getInstance()->setItemCount(entry, quality, count);
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(kWnd + path);
        return c && c->isShown();
    }
    std::string slot(int k) { return "matArea/" + FateInviteFrame::slotName(k); }
    std::string icon(int k) { return slot(k) + "/" + FateInviteFrame::slotName(k) + "_icon"; }
    std::string count(int k) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(kWnd + slot(k) + "/" + FateInviteFrame::slotName(k) + "_count"));
        return box ? box->plainText() : "<none>";
    }
    // The visible slots' counts, in order.
    std::vector<std::string> counts() {
        std::vector<std::string> out;
        for (int k = 1; k <= invite()->slotsMade; ++k)
            if (shown(slot(k))) out.push_back(count(k));
        return out;
    }
    // How wide the rate bar's fill is drawn.
    float fillWidth() {
        float w = 0;
        for (const auto& op : control(kWnd + "rateBar")->draws())
            if (op->image.rfind("huDongJinDuDiTiao", 0) == 0 && op->rect) w += op->rect->right - op->rect->left;
        return w;
    }
    void answerRate(double rate) {
        deliverAnswer<G2C_PET_INVITE_ADVANCE>(opCodes::G2C_PET_INVITE_ADVANCE,
                                              [&](G2C_PET_INVITE_ADVANCE& m) { m.successRate = rate; });
    }
    void answerInvite(int32_t result) {
        deliverAnswer<G2C_PET_ADVANCE>(opCodes::G2C_PET_ADVANCE, [&](G2C_PET_ADVANCE& m) { m.result = result; });
    }
};

}  // namespace rpg::test
