// The farm's flat pictures, drawn in code once per process and found by name afterwards: the
// coin, the gift, the lock and focus ring, the rounded panels and bars of its world panels, the
// upgrade arrow, and the postcard of each building for sale. The badges of levels and goods are
// in badges.h.
#pragma once
#include <string>

#include "content/content_kit.h"

namespace content::home {

// A coloured disc with a white rim and a star of colour `mark` (the tutorial's next-step sign).
Picture Disc(const std::string& name, const Vec4& color, const Vec4& mark);
// A rounded square of one colour, nine-sliced (border 16).
Picture RoundedPanel(const std::string& name, const Vec4& color);
Picture CashPicture();  // a gold coin
Picture GiftPicture();  // the daily gift: a wrapped present
Picture LockPicture();  // a padlock over a level not bought yet
Picture RingPicture();  // the farm tutorial's focus ring
// A building for sale on the buy panel, by the building's object name (a chicken coop for a name
// it does not know).
Picture BuildingPicture(const std::string& building);
// A rounded bar end to end (border 8), for a progress bar's back and fill.
Picture PillPicture(const std::string& name, const Vec4& color);
// An upgrade arrow on a blue disc: what a vehicle's upgrade button buys.
Picture UpgradeArrowPicture();

}  // namespace content::home
