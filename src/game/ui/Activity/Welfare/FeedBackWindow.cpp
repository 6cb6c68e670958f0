#include "game/ui/Activity/Welfare/FeedBackWindow.h"

namespace rpg {

void loadFeedBackWindowModule() { defineStandIn<FeedBackWindow>("Activity/Welfare/FeedBackWindow"); }

}  // namespace rpg
