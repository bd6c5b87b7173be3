// The player's lasting choices: the settings panel's switches (music, sounds, vibration, larger
// text, reduced motion, colour-safe judgement), kept in the preference store beside the ad
// counter, one integer (1 on, 0 off) per switch under "settings." + the switch's name. Nothing of
// this goes into the save file.
//
// At launch (when the sound registry is made, before any sound plays) ApplyStoredChoices
// (services/settings) hands the stored music and sound choices to the registry and ApplyStored the
// others to what carries them out: the haptics switch and the text scale. The store sits at the
// bottom of the game's layers, so every effect can ask it.
// Reduced motion and colour-safe judgement are read where they matter, through ReducedMotion()
// and ColourSafe(): every effect that moves for show, and every picture that tells good from bad.
#pragma once
#include <map>
#include <string>

class PlayerChoices {
  public:
    // Switch names: the `_nameID`s of the settings panel's switches and the keys of
    // SettingsUI::settings.
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kSounds = "Sounds";
    static constexpr const char* kHaptics = "Haptics";
    static constexpr const char* kLargerText = "LargerText";
    static constexpr const char* kReducedMotion = "ReducedMotion";
    static constexpr const char* kColourSafe = "ColourSafe";

    // How much larger every text is drawn with larger text on (where its rectangle has room).
    static constexpr float kLargerTextScale = 1.3f;

    // The preference key of a switch: "settings." + name.
    static std::string PrefKey(const std::string& name);
    // A switch's position at launch when the player never touched it: on for music, sounds and
    // vibration, off for the others (and for names the game does not know).
    static bool Default(const std::string& name);
    // The stored position, else the default.
    static bool Get(const std::string& name);
    // Stores a switch's position (the preference file is written at once) and applies what the
    // game holds globally for it (text scale, haptics switch); music and sounds are switched by
    // the switch's own effect on the registry.
    static void Set(const std::string& name, bool on);
    // Every known switch with its stored position.
    static std::map<std::string, bool> All();

    // Applies the stored choices the game holds globally (the haptics switch and the text scale)
    // and logs what differs from a first launch. Music and sounds go to the registry first
    // (ApplyStoredChoices).
    static void ApplyStored();

    // The single accessors effects check. With reduced motion on, nothing moves for show (no
    // camera shake, no bobbing, no confetti, no punches or shakes of scale) and fades are
    // shorter; what the game judges, and when, stays as it is. An effect that draws random
    // numbers still draws them, so a seeded run ends the same with the option on or off.
    // (Asked every frame by some effects: their preference keys are made before main, so no
    // frame builds one.)
    static bool ReducedMotion() { return GetKey(kReducedMotionKey, kReducedMotion); }
    static bool LargerText() { return GetKey(kLargerTextKey, kLargerText); }
    static bool ColourSafe() { return GetKey(kColourSafeKey, kColourSafe); }

    // A fade's length in seconds: kReducedMotionFade of it with reduced motion on.
    static constexpr float kReducedMotionFade = 0.5f;
    static float FadeSeconds(float seconds) {
        return ReducedMotion() ? seconds * kReducedMotionFade : seconds;
    }

  private:
    // Get with the key already made.
    static bool GetKey(const std::string& key, const char* name);
    static inline const std::string kReducedMotionKey = PrefKey(kReducedMotion);
    static inline const std::string kLargerTextKey = PrefKey(kLargerText);
    static inline const std::string kColourSafeKey = PrefKey(kColourSafe);
};
