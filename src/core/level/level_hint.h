// The level's hint as the level UI sees it: a component whose scene object is shown before play
// and hidden when play is pressed. The level-hint manager (src/tutorial) is one; the level UI finds
// it by this base, so the level flow does not depend on the layer of the hints above it.
#pragma once
#include "platform/component.h"

class LevelHint : public platform::Component {};
