// The round badges that name a kind of goods or play: a coloured disc with a white rim and the
// kind's symbol. A level's badge is its picture on the farm (the objective panel's play button,
// the level sale panel); an objective's badge is its icon on the level screens. A badge is data
// (its disc colour and the function that paints its symbol), so a new level brings its own badge
// beside its row in the level table without touching this file.
#pragma once
#include <string>

#include "content/content_kit.h"

namespace content {

struct Badge {
    Vec4 back;  // the disc's colour (RGBA 0..1)
    // Paints the symbol onto the 192-pixel badge, centred on (96, 96); `back` is the disc colour.
    void (*symbol)(Bitmap& b, const Vec4& back);
};

// The badges of the game's goods and levels.
extern const Badge kParcelBadge;     // the delivery
extern const Badge kMilkBadge;       // Fill the Milk, the milk objective
extern const Badge kCheeseBadge;     // Mix the Cheese, the cheese objective
extern const Badge kWheatBadge;      // Harvest, the wheat objective
extern const Badge kCarrotBadge;     // Plant, the vegetables objective
extern const Badge kScarecrowBadge;  // the scarecrow level
extern const Badge kAppleBadge;      // the apples objective
extern const Badge kEggBadge;        // the chickens objective

// The 192-pixel picture of `badge` registered under `name` (drawn once, at about the size it is
// shown on the win panel so it stays sharp).
Picture BadgePicture(const Badge& badge, const std::string& name);

}  // namespace content
