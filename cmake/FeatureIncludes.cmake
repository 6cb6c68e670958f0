# The pairs of feature folders of src/game/ui that still include one another, "<feature>><other>": a
# feature includes another feature's header only to open or call one of its windows, and shared
# helpers live in src/game/ui/Common. The ctest `feature_includes` (CheckFeatureIncludes.cmake)
# fails on an include of another feature outside this list and on a pair that is no longer included,
# so the list only shrinks. 92 pairs, 18 of them both ways (Activity and Campaign, Activity and
# Chat, Activity and Item, Activity and MainMenu, Activity and Pay, Campaign and Guide, Campaign and
# Item, Campaign and Pet, Chat and MainMenu, Deal and Item, Gem and Pet, Item and Legion, Item and
# MainMenu, Item and Pet, Item and PetInvite, MainMenu and Pet, MainMenu and Team, Pet and
# PetInvite).
set(known_feature_includes
  "Activity>Campaign" "Activity>Chat" "Activity>Deal" "Activity>Friend" "Activity>Item"
  "Activity>MainMenu" "Activity>Movie" "Activity>Pay" "Activity>Pet" "Activity>PetInvite"
  "Activity>Team"
  "Campaign>Activity" "Campaign>Chat" "Campaign>Gem" "Campaign>Guide" "Campaign>Item" "Campaign>MainMenu"
  "Campaign>Pet"
  "Chat>Activity" "Chat>Fight" "Chat>Guide" "Chat>Item" "Chat>MainMenu" "Chat>Map" "Chat>PetInvite"
  "Deal>Item" "Deal>MainMenu" "Deal>Pay"
  "Fairy>Item" "Fairy>Pay" "Fairy>Pet"
  "Fight>Activity" "Fight>Item" "Fight>MainMenu" "Fight>Movie" "Fight>Pet"
  "Friend>Campaign" "Friend>Chat" "Friend>Pay" "Friend>Pet"
  "Gem>Item" "Gem>Pet"
  "Guide>Campaign" "Guide>MainMenu"
  "Item>Activity" "Item>Campaign" "Item>Deal" "Item>Legion" "Item>MainMenu" "Item>Map" "Item>Pay"
  "Item>Pet" "Item>PetInvite" "Item>Task"
  "Legion>Campaign" "Legion>Item" "Legion>Pay"
  "MainMenu>Activity" "MainMenu>Chat" "MainMenu>Fairy" "MainMenu>Friend" "MainMenu>Item"
  "MainMenu>Legion" "MainMenu>Map" "MainMenu>Pay" "MainMenu>Pet" "MainMenu>PetInvite"
  "MainMenu>Team" "MainMenu>Wing"
  "Map>Campaign" "Map>Guide"
  "Pay>Activity" "Pay>Pet"
  "Pet>Campaign" "Pet>Chat" "Pet>Gem" "Pet>Item" "Pet>MainMenu" "Pet>PetInvite"
  "PetInvite>Item" "PetInvite>Pay" "PetInvite>Pet"
  "Ranklist>Activity" "Ranklist>Item" "Ranklist>Pet"
  "Task>PetInvite"
  "Team>Chat" "Team>Gem" "Team>Item" "Team>MainMenu"
  "Wing>Item" "Wing>Pay"
)
