#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "support/EngineTest.h"

namespace rpg::test {

// A fresh widget system on a fresh engine, with helpers to make frames and record events.
class UiTest : public EngineTest {
protected:
    ui::UiSystem& ui() { return ui::UiSystem::get(); }
    ui::RootWindow* root() { return ui().rootWindow(); }

    // A frame under the root window (or `parent`) at (x, y) of size w x h.
    ui::Control* frame(const std::string& name, float x, float y, float w, float h, ui::Control* parent = nullptr) {
        ui::Control* f = ui().createFrame(name, parent);
        f->setPos(x, y);
        f->setSize(w, h);
        return f;
    }
    ui::Control* child(ui::Control* parent, ui::ControlType type, const std::string& name, float x, float y, float w,
                       float h) {
        ui::Control* c = ui().createControl(type, name);
        c->setPos(x, y);
        c->setSize(w, h);
        parent->addChild(c);
        return c;
    }
    // Records "<control name>:<event>" for every event of the kinds given.
    void record(ui::Control* c, std::initializer_list<ui::UiEvent> events) {
        for (ui::UiEvent e : events)
            c->subscribeEvent(e, [this, name = c->name(), e](const Value&) {
                seen.push_back(name + ":" + ui::uiEventName(e));
            });
    }

    std::vector<std::string> seen;
};

}  // namespace rpg::test
