#pragma once
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/Value.h"
#include "game/ui/Common/IconMsgFrame.h"

namespace rpg::test {

// A caller of icons and pushes that records the `name` of each record a tap hands back.
class IconCaller : public Object, public IconMsgCallBackTarget {
public:
    std::vector<std::string> taps;
    void IconMsgCallBack(const Value& userData) override { taps.push_back(userData.get("name").toString()); }
};

}  // namespace rpg::test
