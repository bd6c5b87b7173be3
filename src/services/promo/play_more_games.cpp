/*
 * Prepares the object's video player once at creation, then hands it a clip and starts it on each
 * enable and stops it on each disable. Without a player or clips, enabling does nothing.
 */
#include "services/promo/play_more_games.h"

#include "platform/random.h"

void PlayMoreGames::OnCreate() {
    videoPlayer = GetComponent<platform::VideoPlayer>();
    if (platform::VideoPlayer* v = videoPlayer.get()) {
        // Starting is left to OnEnable, which has to choose the clip first.
        v->playOnAwake = false;
        v->Prepare();
    }
}

void PlayMoreGames::OnEnable() {
    platform::VideoPlayer* v = videoPlayer.get();
    if (!v || videos.empty()) return;
    // One clip needs no draw (and leaves the shared random sequence alone).
    const size_t pick =
        videos.size() == 1
            ? 0
            : static_cast<size_t>(platform::Random::Range(0, static_cast<int>(videos.size())));
    v->clip = videos[pick];
    v->Play();
}

void PlayMoreGames::OnDisable() {
    if (platform::VideoPlayer* v = videoPlayer.get()) v->Stop();
}
