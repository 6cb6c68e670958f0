#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"

namespace rpg {

// What the windows of the limited-time recruit offer share: the discount line of a pet, the go button
// to the recruit circle and the card of an offered pet.
namespace limit_pet_offer {

// "DISCOUNT_INFO" with the offer record's `discount` times 10 (a missing discount counts as 1).
std::string DiscountText(const Value& record);
// The go button: with the offer over the tip "ACTIVITY_IS_OUT"; with the recruit circle open the
// request to enter it; else the unlock hint of campaign 1005 (nothing when that campaign has no row).
void GoToCircle(bool offerIsOut);
// The pet card of an offered pet: the owned pet's own record, or a placeholder with the way to get
// it (the last special-call row naming it, else the pet's own path).
void OpenPetCard(int64_t entry);

}  // namespace limit_pet_offer

}  // namespace rpg
