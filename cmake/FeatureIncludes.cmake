# The pairs of feature folders of src/game/ui that still include one another, "<feature>><other>": a
# feature includes another feature's header only to call one of its windows with what the call
# passes (a window only opened goes by its registered name through WngMrg), the header must declare
# a window, and shared helpers live in src/game/ui/Common. The ctest `feature_includes`
# (CheckFeatureIncludes.cmake) fails on an include of another feature's header that declares no
# window, on one outside this list and on a pair that is no longer included, so the list only
# shrinks. 75 pairs, 16 of them both ways (Activity and Campaign, Activity and Chat, Activity and
# Item, Activity and MainMenu, Campaign and Guide, Campaign and Item, Campaign and Pet, Chat and
# MainMenu, Gem and Pet, Item and Legion, Item and MainMenu, Item and Pet, Item and PetInvite,
# MainMenu and Pet, MainMenu and Team, Pet and PetInvite).
set(known_feature_includes
  "Activity>Campaign" "Activity>Chat" "Activity>Deal" "Activity>Friend" "Activity>Item"
  "Activity>MainMenu" "Activity>Movie" "Activity>Pet" "Activity>Team"
  "Campaign>Activity" "Campaign>Gem" "Campaign>Guide" "Campaign>Item" "Campaign>MainMenu"
  "Campaign>Pet"
  "Chat>Activity" "Chat>Fight" "Chat>Guide" "Chat>Item" "Chat>MainMenu" "Chat>Map"
  "Deal>MainMenu"
  "Fairy>Item" "Fairy>Pet"
  "Fight>Activity" "Fight>Item" "Fight>Movie" "Fight>Pet"
  "Friend>Campaign" "Friend>Chat" "Friend>Pet"
  "Gem>Item" "Gem>Pet"
  "Guide>Campaign" "Guide>MainMenu"
  "Item>Activity" "Item>Campaign" "Item>Deal" "Item>Legion" "Item>MainMenu" "Item>Map" "Item>Pet"
  "Item>PetInvite" "Item>Task"
  "Legion>Campaign" "Legion>Item"
  "MainMenu>Activity" "MainMenu>Chat" "MainMenu>Fairy" "MainMenu>Friend" "MainMenu>Item"
  "MainMenu>Legion" "MainMenu>Map" "MainMenu>Pay" "MainMenu>Pet" "MainMenu>Team" "MainMenu>Wing"
  "Map>Campaign" "Map>Guide"
  "Pet>Campaign" "Pet>Chat" "Pet>Gem" "Pet>Item" "Pet>MainMenu" "Pet>PetInvite"
  "PetInvite>Item" "PetInvite>Pet"
  "Ranklist>Activity" "Ranklist>Item" "Ranklist>Pet"
  "Team>Chat" "Team>Gem" "Team>Item" "Team>MainMenu"
  "Wing>Item"
)
