// The level UI's pictures, drawn in code once per process and kept in the picture registry under
// "LevelUI." names: the progress bar, the level badge, the hearts (plain and colour-safe), the
// colour-safe burst particles, the coin, the settings gear, the countdown ring, the arrow and the
// loss panel's pictures of why a level was lost. Only the level UI's builders use them.
#pragma once
#include "content/content_kit.h"

namespace content::level_ui_pictures {

Picture BarPicture();
Picture BadgePicture();
Picture HeartPicture();
// The colour-safe heart: a white rim, so the hearts stand out by brightness on any ground.
Picture SafeHeartPicture();
// A heart picture that follows the colour-safe choice.
void HeartLook(Image* image);
// Colour-safe burst particles: a bright star for a good move, a dark cross for a bad one.
Picture BurstStarPicture();
Picture BurstCrossPicture();
Picture CoinPicture();
Picture GearPicture();
Picture RingPicture();
Picture ArrowPicture();
// The loss panel's pictures of why the level was lost (drawn on a 160 px square).
Picture BrokenHeartPicture();
Picture CratePicture();
Picture ClockPicture();
Picture CrashPicture();

}  // namespace content::level_ui_pictures
