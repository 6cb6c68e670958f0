#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The binding window of the sacrifice skill series: the same eight places; a tap on an unbound skill
// offers to bind it (item 81002), a tap on a bound one to unbind it (500 diamonds), a long press
// shows the skill's details. The series window hands it its own list.
class BindSkillFrame : public BaseWnd {
    RPG_WINDOW(BindSkillFrame)
public:
    static constexpr int64_t kMaterial = 81002;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps that very list, neither sorted again nor redrawn.
    void setServerData(const Value& skillList);
    void refreshFrame(const Value& args = Value());
    void onSkillUpdate(const Value& args);

    void onClickPlace(const Value& args);
    void onLongPressPlace(const Value& args);
    void onClickReturn(const Value& args = Value());

    const Value& skillList() const { return skillList_; }

private:
    int64_t skillAt(const Value& args) const;

    PetPopupSlides slides_;
    Value skillList_ = Value::table();
    std::map<std::string, int64_t> nameToId_;
};

}  // namespace rpg
