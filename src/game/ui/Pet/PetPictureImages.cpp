/*
 * Loads the pet picture set unless its "shiKuaiGeZi" image is already present.
 */
#include "game/ui/Pet/PetPictureImages.h"

#include "engine/ui/UiSystem.h"

namespace rpg {

void LoadPetPictureImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.images().has("shiKuaiGeZi")) ui.images().loadFile("ui/pet_pictures.xml");
}

}  // namespace rpg
