// The game's build list: every scene in the order the build holds them. The first one is the
// scene the app opens.
#pragma once

namespace content {

inline constexpr const char* kBootScene = "SCE_Boot";
inline constexpr const char* kHomeScene = "SCE_Home";
inline constexpr int kLevelScenes = 6;

// Registers SCE_Boot, SCE_Home and SCE_Level1 ... SCE_Level6 with the runtime (eight scenes).
void RegisterScenes();

}  // namespace content
