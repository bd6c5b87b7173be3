/*
 * Runs the farm tutorial as a list of steps, each a sentence with an optional object to point at.
 * Show reads the stored step number, builds the steps and fades the box in. ChooseStep then
 * decides which touches the overlay takes and raises OnNewStepStart; the camera flies or answers
 * at once, and its end event leads to PresentCurrentStep, which types the sentence and places the
 * ring. Tap steps move on through IncrementStepNum, while action steps are completed on the farm,
 * and a later Show picks up the step stored by then.
 */
#include "farm/home_tutorial.h"

#include <algorithm>
#include <cmath>

#include "core/save/game_progress.h"
#include "farm/home_building.h"
#include "farm/home_camera.h"
#include "farm/home_vehicle_ui.h"
#include "farm/objective_info_ui.h"
#include "farm/ui_fade.h"
#include "platform/camera.h"
#include "platform/locale/catalog.h"
#include "platform/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shared/texts/texts.h"

namespace tween = platform::tween;
using platform::SceneObject;

namespace {
// The `index`-th child of the objective panel among `building`'s descendants, or null.
SceneObject* PanelChild(SceneObject* building, int index) {
    if (!building) return nullptr;
    auto* panel = building->GetComponentInChildren<ObjectiveInfoUI>(true);
    // An index is valid only below the child count: asking for child 2 needs at least three
    // children.
    if (!panel || panel->transform().childCount() <= index) return nullptr;
    return panel->transform().GetChildObject(index);
}
}  // namespace

TutorialStep::TutorialStep(std::string sentence, bool hasActionToCompleteStep,
                           SceneObject* focusObject)
    : _sentence(std::move(sentence)),
      _hasActionToCompleteStep(hasActionToCompleteStep),
      _focusObject(focusObject) {}

std::string TutorialStep::Sentence() const {
    return texts::TrKey(_sentence);
}

void TutorialStep::DoStep(platform::Image* focusRef, platform::Text* textRef) const {
    if (textRef) {
        // Stops a sentence still being typed, which would otherwise go on writing over the new
        // one.
        tween::KillTweens(textRef);
        // A sentence that came in with the box's fade-in stays as it is; a new one types out.
        const std::string sentence = Sentence();
        if (textRef->text != sentence) {
            textRef->text.clear();
            tween::TypeText(
                textRef, [textRef](const std::string& s) { textRef->text = s; }, sentence, 0.5f);
        }
        // Show may have lowered the label's alpha to the box's, and a fade stopped above could
        // leave it part-way.
        textRef->color.w = 1.0f;
    }
    if (!focusRef) return;
    SceneObject* ring = focusRef->gameObject();
    SceneObject* target = _focusObject.get();
    if (!target) {
        ring->SetActive(false);
        return;
    }
    ring->SetActive(true);
    tween::Scale(ring, platform::Vec3(1.5f), 0.5f);
    if (ring->transform().childCount() > 0)
        if (auto* image = ring->transform().GetChildObject(0)->GetComponent<platform::Image>())
            farm::FadeGraphic(image, 0.5f, 0.75f);
    // A hidden target (the unlock button of a building bought meanwhile, its level lost) cannot
    // be pressed: the ring shows the building that holds it, which a tap still answers.
    if (!target->activeInHierarchy())
        if (HomeBuilding* building = target->GetComponentInParent<HomeBuilding>())
            target = building->gameObject();
    if (platform::Camera* cam = platform::Camera::main()) {
        platform::Vec3 screen = cam->WorldToScreenPoint(target->transform().position());
        // The ring is moved in screen coordinates; it keeps its own z so that its depth does not
        // change.
        platform::Vec3 to(screen.x, screen.y, ring->transform().position().z);
        tween::Move(ring, to, 0.25f);
    }
}

bool HomeTutorial::FinishedInStore() {
    return GameProgress::tutorialData && GameProgress::tutorialData->_isFinished;
}

int HomeTutorial::StepInStore() {
    // A missing record reads as step 0, the start of the tutorial.
    return GameProgress::tutorialData ? GameProgress::tutorialData->_currentStep : 0;
}

void HomeTutorial::OnCreate() {
    text = GetComponentInChildren<platform::Text>(true);
    if (text) {
        textCointainerButton = text->GetComponentInParent<platform::Button>();
        // textSizeRef is the size for a screen 1080 pixels wide: 48 becomes 64 at 1440. It is
        // computed once, at creation.
        text->fontSize = static_cast<int>(
            std::lround(textSizeRef * static_cast<float>(platform::Screen::width()) / 1080.0f));
    }
    SubscribeUntilDisable(HomeCamera::OnCameraBlendToTutorialEnd,
                          &HomeTutorial::PresentCurrentStep);
    textsVersion_ = platform::locale::Catalog::version();
}

void HomeTutorial::OnUpdate() {
    const uint32_t version = platform::locale::Catalog::version();
    if (version == textsVersion_) return;
    textsVersion_ = version;
    platform::Text* label = text.get();
    if (!label || !currentTutorialStep || label->text.empty()) return;
    // A typing effect still running would finish the sentence in the old language, so it is
    // stopped and the new text is set whole.
    tween::KillTweens(label);
    label->text = currentTutorialStep->Sentence();
}

void HomeTutorial::BuildSteps() {
    auto sentence = [this](int i) {
        // A step beyond the configured sentences gets an empty one instead of reading past the
        // end.
        return i < static_cast<int>(sentences.size()) ? sentences[i] : std::string();
    };
    SceneObject* vehicleUI = nullptr;
    if (vehicleRef)
        if (auto* ui = vehicleRef->GetComponentInChildren<HomeVehicleUI>(true))
            vehicleUI = ui->gameObject();
    SceneObject* wheatPlay = PanelChild(wheatFieldsRef.get(), 1);
    tutorialSteps.clear();
    // The position in this list is the step number that the store, the camera and HomeBuilding
    // use, so inserting or reordering steps shifts their meaning. Steps 0 and 1 advance by a tap,
    // 2 to 6 by an action on the farm.
    tutorialSteps.emplace_back(sentence(0), false, nullptr);
    tutorialSteps.emplace_back(sentence(1), false, nullptr);
    tutorialSteps.emplace_back(sentence(2), true, wheatFieldsRef.get());
    tutorialSteps.emplace_back(sentence(3), true, wheatPlay);
    tutorialSteps.emplace_back(sentence(4), true, wheatPlay);
    tutorialSteps.emplace_back(sentence(5), true, PanelChild(vegetablesFieldsRef.get(), 2));
    tutorialSteps.emplace_back(sentence(6), true, vehicleUI);
}

void HomeTutorial::Show(std::shared_ptr<TutorialData> tutorialData) {
    if (tutorialData) {
        currentStep = tutorialData->_currentStep;
    } else {
        // With no saved tutorial, a record is created from the component's own step, so that later
        // progress has somewhere to go.
        GameProgress::LoadTutorialData(
            std::make_shared<TutorialData>(currentStep, currentStep >= numSteps));
    }
    if (currentStep >= numSteps) {
        EndTutorial();
        return;
    }
    BuildSteps();
    // Cleared first, so that a step number outside the list does not leave the step of an earlier
    // Show in place.
    currentTutorialStep.reset();
    if (currentStep >= 0 && currentStep < static_cast<int>(tutorialSteps.size()))
        currentTutorialStep = tutorialSteps[currentStep];

    // The box and the ring take taps only once they are shown (ChooseStep, after the fade-in):
    // a tap during the fade must not dismiss a step the player has not read.
    if (textCointainerButton) textCointainerButton->interactable = false;
    if (focus)
        for (auto* button : focus->GetComponentsInChildren<platform::Button>(true))
            button->interactable = false;

    // The box fades in with its sentence in it, never empty: the label takes the step's text now,
    // as transparent as the box, and fades in with it.
    platform::Image* box =
        textCointainerButton ? textCointainerButton->GetComponent<platform::Image>() : nullptr;
    if (text && currentTutorialStep) {
        tween::KillTweens(text.get());
        text->text = currentTutorialStep->Sentence();
        // The label never starts more opaque than its box: with the box at 0.2 and the label at 1,
        // the label drops to 0.2.
        if (box) text->color.w = std::min(text->color.w, box->color.w);
    }

    tween::Sequence s = tween::NewSequence();
    if (currentTutorialStep && currentTutorialStep->_focusObject) {
        if (focus) farm::JoinImageFades(s, focus->gameObject(), 0.5f, 1.0f);
    } else if (focus) {
        // A step that points at nothing hides the ring instead of fading it in.
        focus->gameObject()->SetActive(false);
    }
    if (textCointainerButton) {
        farm::JoinImageFades(s, textCointainerButton->transform().parentObject(), 1.0f, 1.0f);
        farm::JoinTextFades(s, textCointainerButton->transform().parentObject(), 1.0f, 1.0f);
    }
    s.OnComplete([this] {
         // Raised before ChooseStep, so listeners hear of the tutorial's start before its first
         // step.
         OnTutorialStarted.Raise();
         ChooseStep();
     }).SetLink(this);
}

void HomeTutorial::ChooseStep() {
    if (currentStep < 0 || currentStep >= static_cast<int>(tutorialSteps.size())) {
        EndTutorial();
        return;
    }
    currentTutorialStep = tutorialSteps[currentStep];
    const bool tap = !currentTutorialStep->_hasActionToCompleteStep;
    // On an action step neither the box nor the ring takes touches: they reach the farm behind.
    if (textCointainerButton) {
        textCointainerButton->interactable = tap;
        for (auto* g : textCointainerButton->GetComponentsInChildren<platform::Graphic>(true))
            g->raycastTarget = tap;
    }
    if (focus) {
        if (auto* button = focus->GetComponent<platform::Button>()) button->interactable = tap;
        for (auto* image : focus->GetComponentsInChildren<platform::Image>(true))
            image->raycastTarget = tap;
        for (auto* button : focus->GetComponentsInChildren<platform::Button>(true))
            button->interactable = tap;
    }
    // Must stay last: for steps 0 and 1 the camera answers without a flight, so PresentCurrentStep
    // can run inside this call and needs the step and the touch settings in place.
    OnNewStepStart.Raise(currentStep);
}

// Runs once the camera has arrived, because DoStep works out the ring's target on screen a single
// time, from where the camera then stands.
void HomeTutorial::PresentCurrentStep() {
    if (!currentTutorialStep) return;
    if (NextTutorialStep)
        NextTutorialStep->SetActive(!currentTutorialStep->_hasActionToCompleteStep);
    currentTutorialStep->DoStep(focus.get(), text.get());
}

void HomeTutorial::IncrementStepNum() {
    if (currentStep < 0 || currentStep >= static_cast<int>(tutorialSteps.size())) return;
    // A tap cannot skip an action step; only its action on the farm completes it.
    if (tutorialSteps[currentStep]._hasActionToCompleteStep) return;
    // The store and currentStep move on together, so a farm opened again resumes at the step that
    // was showing.
    GameProgress::UpdateTutorialStep();
    ++currentStep;
    ChooseStep();
}

void HomeTutorial::EndTutorial() {
    gameObject()->SetActive(false);
    Hide();
    // Ending because of a step number outside the list, such as a negative one, raises the event
    // below without marking the tutorial finished.
    if (currentStep >= numSteps) GameProgress::UpdateTutorialFinished(true);
    OnTutorialEnded.Raise();
}

void HomeTutorial::Hide() {
    tween::Sequence s = tween::NewSequence();
    farm::JoinImageFades(s, gameObject(), 0.0f, 1.0f, true);
    farm::JoinTextFades(s, gameObject(), 0.0f, 1.0f, true);
}
