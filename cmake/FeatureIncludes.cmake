# The pairs of feature folders of src/game/ui that still include one another, "<feature>><other>": a
# feature includes another feature's header only to call one of its windows with what the call
# passes (a window only opened goes by its registered name through WngMrg, one opened through its
# slide by showAction, and the item guide, the formation editor and the coins and stamina purchase
# through their openers in Common), the header must declare a window, and shared helpers live in
# src/game/ui/Common. The ctest `feature_includes` (CheckFeatureIncludes.cmake) fails on an include
# of another feature's header that declares no window, on one outside this list and on a pair that
# is no longer included, so the list only shrinks. Each pair names the opening or call that needs
# it. 43 pairs, 4 of them both ways (Activity and Item, Campaign and Pet, MainMenu and Team, Pet
# and PetInvite).
set(known_feature_includes
  "Activity>Deal"       # SevenDayAimFrame hands DealItemFrame the item to compose and its callback
  "Activity>Friend"     # InviteWindow opens SocialConfirmFrame by type with its share-return callback
  "Activity>Item"       # WarfarePointShops opens NpcItemDealFrame on its currency
  "Activity>Movie"      # SkyTower frames: FullBalckFrame's fade, its type and its end callback
  "Activity>Pet"        # AbilityInfoFrame::showAbilityInfoFrame (champion, fog forest); DisplayPetInfoFrame's cards (lotto, limited offer)
  "Activity>Team"       # TeamMemberFrame::setWindowType with its queue callbacks (warfare, broken history); TeamFrame's opening slide (chaos, sky tower)
  "Campaign>Activity"   # CampaignInfoFrame's prizes ask SkyTowerFrame::getSavePrizeType
  "Campaign>Gem"        # EmbattleFrame opens GemPetArrayFrame on its array (setArray, showWithActivity)
  "Campaign>Guide"      # CopyCardFrame opens GuideFuncTipsFrame::showFuncTips on its chapters
  "Campaign>Pet"        # CampaignInfoFrame opens AbilityInfoFrame::showAbilityInfoFrame
  "Chat>Activity"       # chat links: ActivityFrame::showFrameWithTitle, BrokenHistroyFrame
  "Deal>MainMenu"       # the shops set MainTopFrame's layer and hide it while they show
  "Fairy>Item"          # FairyEquipDecomposeFrame's windows derive from EquipResolveFrame and EquipResolveRetrunFrame
  "Fairy>Pet"           # FairyEquipResonanceFrame reads EquipResonanceFrame::resonanceText
  "Fight>Activity"      # FightPrizeExits: SkyTowerFrame's next floor, SkyTowerGetEnterKeyFrame::setShowInfo
  "Fight>Item"          # FightLostFrame opens EquipChangeAttributeFrame on Intensify, ResetAttribute or Wash
  "Fight>Movie"         # FightPrizeExits: FullBalckFrame's type and its end callback
  "Fight>Pet"           # FightLostFrame's way out opens ImmolationFrame::showImmolationFrame on the weakest pet
  "Friend>Chat"         # FriendChatFrame::showFriendChatFrame with its close listener (friends, player card)
  "Friend>Pet"          # AbilityInfoFrame, AwakeSkillHintFrame::showTips and EquipResonanceFrame's texts on a player's card
  "Gem>Pet"             # GemPetArrayFrame opens ChangeEquipmentFrame::openFor a pet's slot; GemInlayFrame refreshes SubordinateInfoFrame's equipment
  "Item>Activity"       # FunTipsFrame's jumps: ActivityFrame::showFrameWithTitle, BrokenHistroyFrame on a chapter, ChampionStoreFrame::showByType
  "Item>Campaign"       # FunTipsFrame's jumps open CopyCardFrame::showCopyCard on a chapter
  "Item>Deal"           # GoodBuyFrame::shortcut (guide), GoodSellFrame::ShortCut (bag, tips), DealItemFrame's compose (compose page)
  "Item>Legion"         # FunTipsFrame opens LegionListFrame::setAndShowByType
  "Item>Map"            # FunTipsFrame's jumps call WorldMapFrame::setChangeMapAutoGo
  "Item>Pet"            # FunTipsFrame opens ImmolationFrame on a pet and calls SelectEquipmentFrame::setNeedReshow; DaoJuFrame opens BreakThroughFrame::setPetEntry
  "Item>PetInvite"      # FunTipsFrame sets FateInviteFrame's layer
  "Item>Task"           # FunTipsFrame's jumps drive TaskTraceFrame to a quest
  "MainMenu>Friend"     # MainMenuTopHeadFrame calls PlayerAllInfoFrame::setMakeGroupBtn
  "MainMenu>Legion"     # ChangeCharacterFrame opens BuffExplainFrame::SetBuffType, SecondMenuFrame LegionListFrame::setAndShowByType
  "MainMenu>Pay"        # MainTopFrame opens PayFrame::showPayFrame with its role setting
  "MainMenu>Team"       # MainMenuTopHeadFrame holds the TeamMainMenuFrame widget and opens TeamPopOptionFrame::showWithSpaceXY
  "Map>Campaign"        # WorldMapFrame opens CopyCardFrame::showCopyCard
  "Map>Guide"           # WorldMapFrame opens GuideFuncTipsFrame::showFuncTips on its map
  "Pet>Campaign"        # EventPlayerFrame's goals open CopyCardFrame::showCopyCard
  "Pet>PetInvite"       # InvitePreviewFrame::setSrcPet, FateInviteFrame::setDstPetEntry from the pet screens
  "PetInvite>Pet"       # DisplayPetInfoFrame::showCard from the invite windows
  "Ranklist>Pet"        # UnderlingInfoFrame opens AwakePreviewFrame on a pet and AwakeSkillHintFrame::showTips
  "Team>Chat"           # TeamPopOptionFrame opens FriendChatFrame::showFriendChatFrame; the team chat opens the link and face pickers (chat_input)
  "Team>Gem"            # TeamHeroListFrame opens GemPetArrayFrame::setArray
  "Team>Item"           # SacrificeFrame opens OnSacrificeFrame::setPriceData and SacrificeSkillFrame::setSkillList
  "Team>MainMenu"       # TeamMainMenuFrame resets MainMenuTopHeadFrame's slide
)
