#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

class BaseWnd;
namespace ui {
class Control;
}

// The one road to the recruit circle, as the windows of recruiting take it once PET_ENTER_HOOP
// {quality, turnCost, freeHoopCount, petToShow, freeBattleCount} has come.
namespace recruit_road {

// The road's first step: the request to enter the circle (C2G_ENTER_PET_RECRUIT_HOOP), answered by
// PET_ENTER_HOOP.
void AskForCircle();

// Hands the five values of the record to the circle (its pets as a list of entries) and gives the
// circle, or null when the manager has none.
BaseWnd* SetCircleArgs(const Value& enterHoop);

// How the hub is opened when the circle is shown over it.
enum class HubOpen { ByIcon, ByShow };

// The circle over the hub: `self` hides (with the chain it stands in), the circle gets the values,
// a circle still visible is hidden first when asked (so that its show redraws it), the hub opens and
// pushes the circle over itself.
void OpenCircleOverHub(BaseWnd& self, const Value& enterHoop, bool hideVisibleCircle, HubOpen hub = HubOpen::ByIcon);
// The same for a window that leaves in its own way (its own hide animation): the circle gets the
// values, a visible one is hidden first when asked, the hub opens and pushes the circle.
void ShowCircleOverHub(const Value& enterHoop, bool hideVisibleCircle, HubOpen hub = HubOpen::ByIcon);

// Raises a control above its siblings as itself. An actor viewer hands moveToFront to its parent
// (so the whole window would rise and the viewer stay beneath what was made after it); the effects
// of the circle and of the chain map must play above the pets and spots made in code.
void RaiseItself(ui::Control* control);

// The images the recruit runs compose or switch (data/ui/pet_recruit.xml), loaded once.
void LoadRecruitImages();
// The caption before a diamond balance: the text of I_HAVE_FUND with no number put in.
std::string FundCaption();
// Diamonds short for a recruit: the tip DO_NOT_HAVE_ENOUGH_GOLD and the top-up screen on its tab 2.
void SendToTopUp();
// The recruit attempts recorded for a pet (save record quickRecruitList; 0 when absent).
int64_t RecruitsMade(int64_t entry);
// The circle special pets: the `entryId` of every row of SpecialPetToCallConfig whose `isInFaZhen`
// is 1, in list order.
std::vector<int64_t> CircleSpecialPets();
// Whether a pet entry is one of the circle special pets; false for anything but a number.
bool IsCircleSpecialPet(const Value& entry);


}  // namespace recruit_road

}  // namespace rpg
