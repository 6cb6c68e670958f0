#pragma once
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/RichText.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/InviteResultDramaFrame.h"
#include "game/ui/PetInvite/RecruitRunFixture.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The invite result drama over explicit frames, on top of a window fixture: every pet model of the
// samples has its actions timed (the attack plays 600 ms), so the drama's steps fall at known times:
// the run-in ends at 2000 ms, the target attacks from 3000 ms and its line shows at 3600 ms.
template <class Base>
class WithInviteDrama : public Base {
protected:
    static constexpr int kFrameMs = 100;
    static constexpr int kAttackMs = 600;

    void SetUp() override {
        Base::SetUp();
        for (const char* model : {"12", "15", "18000", "18001", "18002", "18006", "18007", "18010", "18030", "18031"})
            scene::Scene::get().models().define(model, {{"idle", 800},
                                                        {"run", 500},
                                                        {"attack", kAttackMs},
                                                        {"shoot", kAttackMs},
                                                        {"cast", kAttackMs}});
    }

    static InviteResultDramaFrame* drama() {
        return WngMrg::getInstance()->getWindow<InviteResultDramaFrame>("InviteResultDramaFrame");
    }
    // The settings the fate invite gives, with the result.
    static InviteResultDramaFrame* prepare(int64_t src, int64_t dst, const Value& result) {
        InviteResultDramaFrame* d = drama();
        d->setSrcPetEntry(src);
        d->setDstPetEntry(dst);
        d->setPetId(7001);
        d->setFakePet(false);
        d->setIsHidePet(false);
        d->setDirectionFrame(1);
        d->setInviteResult(result);
        return d;
    }
    // Plays a shown drama until the target's line stands (3600 ms and a frame).
    void playToResultLine() { this->frames(37, kFrameMs); }
    // A tap anywhere on the drama.
    bool tapDrama() { return this->tap("InviteResultDramaFrame").ok; }

    // The model and the action shown in one of the drama's viewers ("srcPetView", "dstPetView"), ""
    // for none.
    static std::string modelIn(const std::string& viewer) {
        scene::Actor* actor = scene::Scene::get().actorInViewer(drama()->mElemList[viewer]);
        return actor ? actor->model() : "";
    }
    static std::string actionIn(const std::string& viewer) {
        scene::Actor* actor = scene::Scene::get().actorInViewer(drama()->mElemList[viewer]);
        return actor ? actor->action() : "";
    }
    // "<direction> looping" or "<direction> once" of the actor in a viewer.
    static std::string stanceIn(const std::string& viewer) {
        scene::Actor* actor = scene::Scene::get().actorInViewer(drama()->mElemList[viewer]);
        if (!actor) return "";
        return std::to_string(actor->direction()) + (actor->isActionLooping() ? " looping" : " once");
    }
    // A bubble's text without its blanks and row breaks, however it wraps; `flat` makes a line the
    // same for comparing.
    static std::string bubbleText(const std::string& bubble) {
        auto* text = dynamic_cast<ui::RichDisplayer*>(drama()->mElemList[bubble + "Text"]);
        return text ? flat(text->plainText()) : "<none>";
    }
    static std::string flat(std::string text) {
        std::erase(text, '\n');
        std::erase(text, ' ');
        return text;
    }
};

using InviteDramaTest = WithInviteDrama<RecruitRunTest>;

}  // namespace rpg::test
