#pragma once
#include <string>

#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Campaign/ChapterMapFixture.h"

namespace rpg::test {

// The tutorial's overlays driven the way the guide logic drives them, over the chapter map's own
// campaign; the hero lives on the map (the base state) when a test starts.
class GuideFixture : public ChapterMapFixture {
protected:
    void SetUp() override {
        ChapterMapFixture::SetUp();
        setGameStateType(state_type::LIVE_BASE_STATE);
    }
    void TearDown() override {
        for (ObjectRef& r : made_)
            if (auto* c = ui::controlOf(Value(r))) c->release();
        ChapterMapFixture::TearDown();
    }

    GuideSystem* guide() { return GuideSystem::getInstance(); }
    ui::UiSystem& ui() { return ui::UiSystem::get(); }

    // A frame of the test's own on the root window (released at the end unless the test did).
    ui::Control* target(const std::string& name, float x, float y, float w, float h) {
        ui::Control* f = ui().createFrame(name);
        f->setPos(x, y);
        f->setSize(w, h);
        made_.emplace_back(f);
        return f;
    }
    static ui::Point centreOf(const ui::Control* c) {
        const ui::Rect r = c->screenRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // A battle begins (the combat base state while fighting), ends, and a story scene begins.
    void battleBegins() {
        setFight(true);
        setGameStateType(state_type::COMBAT_BASE_STATE);
    }
    void battleEnds() {
        setFight(false);
        setGameStateType(state_type::LIVE_BASE_STATE);
    }

private:
    std::vector<ObjectRef> made_;
};

}  // namespace rpg::test
