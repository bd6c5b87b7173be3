// The level scene's on-screen UI and its event hub: the play button, progress bar, level numbers,
// ammunition, timer, hearts and the end panels. Registered in `Instance`; the five level events
// below are what mini-games, audio, effects and ads listen to.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"

enum class UIState : int32_t {
    paused = 0,    // before the first press of play
    gameplay = 1,  // being played
    win = 2,       // ended and won
    loose = 3,     // ended and lost
};

class UIManager : public platform::Component {
  public:
    static inline platform::Handle<UIManager> Instance;

    // Play pressed.
    static inline platform::Event<> OnLevelStarted;
    // The level ended, won or lost, before any panel shows.
    static inline platform::Event<> OnLevelFinished;
    // A lost level is reset for another try.
    static inline platform::Event<> OnLevelReset;
    // Start of the end sequence of a won / a lost level.
    static inline platform::Event<> OnLevelSuccesfullCompleted;
    static inline platform::Event<> OnLevelFailCompleted;

    UIState uiState = UIState::paused;
};
