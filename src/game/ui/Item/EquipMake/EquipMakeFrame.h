#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
namespace ui {
struct DrawOp;
}

// The workshop hub: the workshop's operations as large buttons in titled groups, only those the
// hero has unlocked by level and campaign; the upgrade operations open the equipment selector with
// their type, the others push the crafting windows. It grows out of the main menu's workshop button.
class EquipMakeFrame : public BaseWnd {
    RPG_WINDOW(EquipMakeFrame)
public:
    static constexpr float btnW = 135, btnH = 98, kGroupW = 600, kPad = 10, kGroupGap = 50;

    // One button: its id, caption key, icon, the stage to clear and the hero level required (-1: none).
    struct Row {
        int id;
        const char* caption;
        const char* icon;
        int stage;
        int level;
    };
    struct Group {
        const char* title;
        std::vector<Row> list;
    };
    static const std::vector<Group>& group();

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Grows the hub out of the workshop button and shows it; the caller loads it first.
    void SHOW_Action();
    // The operation "SHOW_Action" (index): SHOW_Action, for an opener by name (showAction).
    Value layerCall(const std::string& operation, const Value& args) override;
    // The rows of a group that the hero has unlocked, in table order.
    static std::vector<Row> getPassList(const Group& g);

    void onClickBtn(const Value& args);
    void onclose(const Value& args = Value());

    static std::string groupName(int g) { return "group_" + std::to_string(g); }
    static std::string buttonName(int g, int id) { return groupName(g) + "btn_parent_" + std::to_string(id); }

    FrameExplodeAction* frameAction = nullptr;

private:
    void onRefresh();
    void drawGroupRect(int g, float w, float h);

    std::vector<std::array<ui::DrawOp*, 5>> lines_;
};

}  // namespace rpg
