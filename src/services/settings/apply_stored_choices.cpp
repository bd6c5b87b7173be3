/*
 * Hands the stored music and sound choices to the registry, if there is one, then applies the
 * remaining choices regardless.
 */
#include "services/settings/apply_stored_choices.h"

#include "audio/audio_manager.h"
#include "shared/player_choices.h"

void ApplyStoredChoices::OnCreate() {
    if (AudioManager* registry = AudioManager::_Instance.get()) {
        registry->EnableMusic(PlayerChoices::Get(PlayerChoices::kMusic));
        registry->EnableSounds(PlayerChoices::Get(PlayerChoices::kSounds));
    }
    PlayerChoices::ApplyStored();
}
