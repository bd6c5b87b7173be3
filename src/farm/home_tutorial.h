// The farm tutorial: seven steps that walk a new player through the farm. A text box at the
// bottom types out one sentence per step and a highlight ring moves over what the step is about.
// Steps 0 and 1 are dismissed by tapping the box; the others wait for an action elsewhere in the
// game (win a level, buy a level, collect a reward, buy a building, upgrade a vehicle). The step
// reached lives in the progress store's tutorial record and is saved with the game, so the
// tutorial resumes where it stopped and never shows again once finished.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class HomeUIManager;
class TutorialData;

// One step: its sentence, whether an action elsewhere completes it (else a tap on the box), and
// what the highlight ring points at (none: no ring).
class TutorialStep {
  public:
    TutorialStep(std::string sentence, bool hasActionToCompleteStep,
                 platform::SceneObject* focusObject);

    std::string _sentence;  // a key of the text table ("farm_tutorial.welcome")
    bool _hasActionToCompleteStep = false;

    // The sentence in the current language.
    std::string Sentence() const;
    platform::Handle<platform::SceneObject> _focusObject;

    // Types the sentence into `textRef` (0.5 s) and moves the ring `focusRef` over the focus
    // object's screen point (0.25 s), growing it to 1.5 (0.5 s) and fading its image to 0.5
    // (0.75 s); hides the ring when the step has no focus.
    void DoStep(platform::Image* focusRef, platform::Text* textRef) const;
};

class HomeTutorial : public platform::Component {
  public:
    static inline platform::Event<> OnTutorialStarted;
    static inline platform::Event<> OnTutorialEnded;
    // A step begins (its index).
    static inline platform::Event<int> OnNewStepStart;

    static constexpr int kTotalSteps = 7;

    // The store's tutorial record: finished, and its current step (not finished and step 0 while
    // there is no record).
    static bool FinishedInStore();
    static int StepInStore();

    // Tunables.
    platform::Handle<platform::Image> focus;  // the ring; its first child carries the ring image
    platform::Handle<platform::SceneObject> NextTutorialStep;  // shown on tap-dismissed steps
    std::vector<std::string> sentences;                        // the seven texts, in step order
    float textSizeRef = 40.0f;  // font size on a screen 1080 pixels wide
    platform::Handle<platform::SceneObject> wheatFieldsRef;
    platform::Handle<platform::SceneObject> vegetablesFieldsRef;
    platform::Handle<platform::SceneObject> vehicleRef;  // the delivery vehicle
    platform::Handle<HomeUIManager> homeUI;
    int numSteps = kTotalSteps;  // reaching it finishes the tutorial

    // Found at creation: the first text label below the tutorial and the button above it.
    platform::Handle<platform::Button> textCointainerButton;
    platform::Handle<platform::Text> text;

    std::optional<TutorialStep> currentTutorialStep;  // the step on show
    std::vector<TutorialStep> tutorialSteps;
    int currentStep = 0;

    // Loads the step from `tutorialData` (creating the record when there is none) and starts the
    // tutorial there, or ends it when every step is done.
    void Show(std::shared_ptr<TutorialData> tutorialData);
    // Fades every image and text of the tutorial out (1 s).
    void Hide();
    // The box's tap: moves on from a step that is dismissed by tapping.
    void IncrementStepNum();

  protected:
    void OnCreate() override;
    // A language switch while a sentence shows: the sentence in the new language, whole.
    void OnUpdate() override;

  private:
    uint32_t textsVersion_ = 0;
    void BuildSteps();
    void ChooseStep();
    // Presents the current step once the camera has reached its viewpoint.
    void PresentCurrentStep();
    void EndTutorial();
};
