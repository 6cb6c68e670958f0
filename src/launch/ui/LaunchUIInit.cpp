/*
 * Fills the UI system's font and image registries from fixed tables, in one pass run by
 * ui_launch_init. Channel images are registered ahead of the launcher's own, and only if their
 * files exist, so a package without them falls through to the launcher's pictures of the same
 * names. The image set description is loaded last, after the single images are in.
 */
#include "launch/ui/LaunchUIInit.h"

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ui/UiSystem.h"
#include "launch/framework/Log.h"
#include "launch/ui/LaunchLogoUI.h"

namespace rpg {

namespace {

const char* const kLaunchFontFile = "data\\font\\simhei.ttf";
const char* const kLaunchImageSet = "launch/data/04_dengLuJieMian02.xml";

struct LaunchFont {
    const char* name;
    int size;
    unsigned align;
};
// The four entries share one font file and differ in size and alignment; text is drawn by entry
// name, so another alignment needs another entry.
const LaunchFont kLaunchFonts[] = {
    {"ht_18_cc", 18, ui::TEXT_CENTER},
    {"ht_18_lt", 18, ui::TEXT_LEFT | ui::TEXT_TOP},
    {"ht_18_rt", 18, ui::TEXT_RIGHT | ui::TEXT_TOP},
    {"HT_20_cc", 20, ui::TEXT_CENTER},
};

// `w` and `h` are the extent registered from the corner (0, 0) of the file.
struct LaunchImage {
    const char* name;
    const char* file;
    float w, h;
};
// A channel ships its own logo and loading pictures; they come first, so that the launcher's own
// of the same names (registered after them) do not replace them.
const LaunchImage kChannelImages[] = {
    {"logo", "sdkimage/logo.png", 640, 250},
    {"loding01", "sdkimage/loding01.jpg", 640, 960},
    {"loding02", "sdkimage/loding02.jpg", 640, 960},
};
// "loding01", "loding02" and "logo" also stand in the channel table, so they are fallbacks here.
const LaunchImage kLaunchImages[] = {
    {"dengLu_01", "launch/data/dengLu_01.png", 660, 980},
    {"dengLu_02", "launch/data/dengLu_02.png", 660, 303},
    {"dengLu01_teXiaoDi", "launch/data/dengLu01_teXiaoDi.png", 798, 925},
    {"di", "launch/data/di.png", 116, 116},
    {"zhuanDong", "launch/data/zhuanDong.png", 116, 116},
    {"launch_logo", SDK_LAUNCH_LOGO_PATH, 640, 960},
    {"loding01", "launch/data/loding01.jpg", 640, 960},
    {"loding02", "launch/data/loding02.jpg", 640, 960},
    {"logo", "launch/data/logo.png", 640, 250},
};

}  // namespace

void ui_launch_init() {
    ui::UiSystem& sys = ui::UiSystem::get();
    const ui::Color black{0, 0, 0, 255};
    for (const LaunchFont& font : kLaunchFonts)
        sys.fonts().insert(font.name, kLaunchFontFile, font.size, font.align, black, black);

    engine::FileSystem& files = engine::engine().files();
    ui::ImageSet& images = sys.images();
    for (const LaunchImage& image : kChannelImages)
        if (files.isFileExist(image.file)) images.registerImage(image.name, image.file, 0, 0, image.w, image.h);
    for (const LaunchImage& image : kLaunchImages) {
        // The check comes before the registration, so a bad entry stops the set-up with the images
        // ahead of it already registered.
        if (image.w == 0 || image.h == 0) {
            Log::Error("%s w == %d or h == %d", image.name, image.w, image.h);
            Log::raise(format("%s w == %d or h == %d", image.name, image.w, image.h));
        }
        images.registerImage(image.name, image.file, 0, 0, image.w, image.h);
    }
    images.loadFile(kLaunchImageSet);
}

void loadUiLaunchInitModule() {}

}  // namespace rpg
