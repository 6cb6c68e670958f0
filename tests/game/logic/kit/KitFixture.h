#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "game/logic/kit/Kit.h"

namespace rpg::test {

// The widget system with the interface kit loaded.
class KitTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        loadInterfaceKitModule();
        // The kit's image and animation files read without a complaint.
        EXPECT_FALSE(log().contains(engine::LogLevel::Error, ""));
        log().clearLines();
    }
};

// An owner of action handlers that records each call.
struct Recorder : Object {
    std::vector<Object*> ended;
    int plain = 0;
    void onEnd(Object* action) { ended.push_back(action); }
    void onPlain() { ++plain; }
};

}  // namespace rpg::test
