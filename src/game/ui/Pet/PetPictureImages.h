#pragma once

namespace rpg {

// Reads the image set of the small pet windows (the attack picture, the force float, the surprise
// popup and the picture reveal) once, when the first of them needs it.
void LoadPetPictureImages();

}  // namespace rpg
