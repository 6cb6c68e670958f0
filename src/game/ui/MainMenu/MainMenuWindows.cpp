/*
 * Gathers the descriptions of the main menu windows into one fragment, so that the code assembling
 * the window list needs a single call and none of these headers. It creates no window itself; it
 * only passes on what each class's description() returns.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/MainMenu/ActivityDynamicFrame.h"
#include "game/ui/MainMenu/BuffInfoFrame.h"
#include "game/ui/MainMenu/ChangeCharacterFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/MainMenu/MainLevelUpFrame.h"
#include "game/ui/MainMenu/HeroUpgradeFrame.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "game/ui/MainMenu/MainMenuPopFrame.h"
#include "game/ui/MainMenu/MainMenuStateFrame.h"
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "game/ui/MainMenu/MiniChatFrame.h"
#include "game/ui/MainMenu/NoticeConfigFrame.h"
#include "game/ui/MainMenu/NoticeDetailFrame.h"
#include "game/ui/MainMenu/NoticeListEntryFrame.h"
#include "game/ui/MainMenu/NoticeListFrame.h"
#include "game/ui/MainMenu/SecondMenuButton.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "game/ui/MainMenu/SystemSettingFrame.h"
#include "game/ui/MainMenu/UpdateNoticeFrame.h"
#include "game/ui/MainMenu/PowerExplainFrame.h"
#include "game/ui/MainMenu/HonorListFrame.h"
#include "game/ui/MainMenu/HonorTaskFrame.h"
#include "game/ui/MainMenu/ModelSelectorFrame.h"
#include "game/ui/MainMenu/MainDesignationFrame.h"

namespace rpg {

// description() is called on the class, so no window object has to exist yet. The caller owns the
// fragment, and this function just adds to it. A new window of this group needs its header above
// and its own add line here.
void addMainMenuWindows(WindowFragment& f) {
    f.add(MainMenuFrame::description());
    f.add(SecondMenuFrame::description());
    f.add(SecondMenuButton::description());
    f.add(MainTopFrame::description());
    f.add(MiniChatFrame::description());
    f.add(ChangeCharacterFrame::description());
    f.add(HeroUpgradeFrame::description());
    f.add(GlodAndPowerBuyFrame::description());
    f.add(SystemSettingFrame::description());
    f.add(UpdateNoticeFrame::description());
    f.add(NoticeConfigFrame::description());
    f.add(NoticeListFrame::description());
    f.add(NoticeListEntryFrame::description());
    f.add(NoticeDetailFrame::description());
    f.add(MainMenuTopHeadFrame::description());
    f.add(MainLevelUpFrame::description());
    f.add(MainMenuPopFrame::description());
    f.add(MainMenuStateFrame::description());
    // MainMenuStateFrame fetches this window by the name "BuffInfoFrame" when an icon is tapped,
    // and does nothing if it gets none.
    f.add(BuffInfoFrame::description());
    f.add(ActivityDynamicFrame::description());
    f.add(PowerExplainFrame::description());
    f.add(HonorListFrame::description());
    f.add(HonorTaskFrame::description());
    f.add(ModelSelectorFrame::description());
    f.add(MainDesignationFrame::description());
}

}  // namespace rpg
