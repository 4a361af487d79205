/*
 * Drives two choice panels whose buttons are locked while their animations play. JamieSelect asks
 * how Jamie shall return, records the answer, closes, and on being disabled starts the behaviour
 * tree that plays the choice out. PencilBoxUI lets a pencil be lifted, then taken or put back, and
 * reports the outcome to Tommy before closing. In both, a click only starts an animation, and the
 * completion handler takes the next step.
 */
#include "chapters/ch09_10/finale/choice10.h"

#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/tommy.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "interface/ui_intro_controller.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/tween.h"

namespace {

/// The question, "How shall Jamie come back?"
constexpr int kQuestion = 105064;
constexpr float kButtonsAfter = 1;
/// What plays out the choice once the panel has gone.
constexpr const char* kSelectAction = "Scene/Puzzles/Puzzle-6/Behaviours/SelectAction";

/// What the box plays for a pencil: lifting it, taking it and putting it back.
struct PencilMoves {
    const char* name;
    const char* lift;
    const char* take;
    const char* putBack;
};
constexpr PencilMoves kPencils[] = {
    {"Yellow", "yellow1", "yellow_out", "yellow_back"},
    {"Orange", "orange1", "orange_out", "orange_back"},
    {"Blue", "blue1", "blue_out", "blue_back"},
};

// Gives null for a name that is no pencil's, including the empty name that stands for nothing
// lifted.
const PencilMoves* PencilNamed(std::string_view name) {
    for (const PencilMoves& pencil : kPencils) {
        if (name == pencil.name) return &pencil;
    }
    return nullptr;
}

// The field is a pointer to a member, so the same search serves the lift, take and putBack
// animations.
template <class Field>
bool AnyPencil(std::string_view animation, Field field) {
    for (const PencilMoves& pencil : kPencils) {
        if (animation == pencil.*field) return true;
    }
    return false;
}

void RestartPress(Object& button) {
    ScaleTween& press = *button.Get<ScaleTween>();
    // Without the rewind, a button pressed before would already be at the end of its tween and
    // show no press.
    press.Rewind();
    press.PlayForward();
}

}  // namespace

void JamieSelect::OnEnable() {
    UI_IntroController& caption = *content->Owner().GetInChildren<UI_IntroController>();
    caption.textID = kQuestion;
    // On the first showing OnStart has not run yet, and it does the opening itself; this branch
    // serves later showings. The question's text is set in both cases.
    if (m_Inited) {
        caption.Init();
        ani->State().SetAnimation(0, "open", false);
    }
}

void JamieSelect::OnStart() {
    ani->State().Subscribe(*this);
    m_Inited = true;
    ani->State().SetAnimation(0, "open", false);
    content->Owner().GetInChildren<UI_IntroController>()->Init();
}

// Reached when the finished "close" animation deactivates the panel. The tree is enabled only if
// its object is present and active.
void JamieSelect::OnDisable() {
    const Ref<Object> playOut = Find(kSelectAction);
    if (playOut && playOut->IsActive()) playOut->Get<BehaviourTree>()->SetEnabled(true);
}

void JamieSelect::HandleStart(AnimationState& state, int trackIndex) {
    const std::string& started = state.Current(trackIndex);
    if (started == "open") StartRoutine(AppearSoon());
    if (started == "close") UIDisplay();
}

void JamieSelect::HandleComplete(AnimationState& state, int trackIndex, int /*loopCount*/) {
    const std::string& completed = state.Current(trackIndex);
    if (completed == "open") {
        // Clicks count from here on. The lock that Choose takes lasts through the closing and the
        // next opening.
        m_Lock = false;
        ani->State().SetAnimation(0, "stayon", true);
    } else if (completed == "close") {
        Owner().SetActive(false);
    }
}

Routine JamieSelect::AppearSoon() {
    co_await Seconds(kButtonsAfter);
    UIAppear();
}

void JamieSelect::UIAppear() {
    for (const Ref<AlphaTween>& fade : {content, btn1, btn2}) fade->PlayForward();
}

// Fades the question and both buttons out, as the "close" animation starts.
void JamieSelect::UIDisplay() {
    for (const Ref<AlphaTween>& fade : {content, btn1, btn2}) fade->PlayReverse();
}

void JamieSelect::OnClick1() {
    Choose(kRobot);
}

void JamieSelect::OnClick2() {
    Choose(kHuman);
}

void JamieSelect::Choose(Choice choice) {
    if (m_Lock) return;
    m_Lock = true;
    state = choice;
    // The robot keeps whatever was chosen before; the story forgets it where it offers the choice again.
    if (choice == kHuman) SceneController::Get().selectHuman = true;
    ani->State().SetAnimation(0, "close", false);
}

void PencilBoxUI::OnStart() {
    AnimationStateListener::OnStart();
    m_Init = true;
    m_Locked = true;
    ChangeToState("pencilbox_out");
}

// Does nothing before OnStart has run, so the box comes out once on its first showing; later
// showings start here.
void PencilBoxUI::OnEnable() {
    if (!m_Init) return;
    m_Locked = true;
    ChangeToState("pencilbox_out");
}

// Handles every button of the box by its name. Choosing "Blue" plays blue1, after which "YES"
// plays blue_out and closes the box, while "NO" plays blue_back and leaves it open for another
// choice.
void PencilBoxUI::Select(Ref<Object> button) {
    const std::string& name = button->Name();
    // Pressing the pencil that is already lifted is ignored, as is any press before the running
    // animation completes.
    if (m_Locked || name == m_SlectedName) return;
    m_Locked = true;

    // Looked up before the selection changes below, so this is the pencil lifted earlier, or null
    // if there is none.
    const PencilMoves* lifted = PencilNamed(m_SlectedName);
    if (name == "YES") {
        RestartPress(*button);
        if (lifted) ChangeToState(lifted->take);
    } else if (name == "NO") {
        RestartPress(*button);
        if (!lifted) {
            ChangeToState("pencilbox_back");
        } else {
            yesAni->SetActive(false);
            ChangeToState(lifted->putBack);
        }
    } else if (const PencilMoves* pencil = PencilNamed(name)) {
        m_SlectedName = name;
        ChangeToState(pencil->lift);
    }
}

// "YES" goes after every press, but "NO" goes only when no pencil is selected, since it is still
// needed to leave the box after a pencil is put back.
void PencilBoxUI::FinishScaleBtn(Ref<Object> button) {
    if (button->Name() == "YES" || (button->Name() == "NO" && m_SlectedName.empty())) button->SetActive(false);
}

void PencilBoxUI::HandleComplete(AnimationState& state, int trackIndex, int loopCount) {
    AnimationStateListener::HandleComplete(state, trackIndex, loopCount);
    // Any completed animation releases the buttons, whichever branch follows.
    m_Locked = false;
    const std::string& completed = state.Current(trackIndex);
    if (AnyPencil(completed, &PencilMoves::lift)) {
        yesAni->SetActive(true);
    } else if (AnyPencil(completed, &PencilMoves::putBack)) {
        // Forgetting the name lets the same pencil be lifted again, and makes the next "NO" close
        // the box.
        m_SlectedName.clear();
    } else if (AnyPencil(completed, &PencilMoves::take)) {
        // Taking a pencil marks the drawing board as played; backing out with "NO" clears
        // preMoving instead. Both then close the box.
        Actor<TommyAnimationStateListener>(Finale::Cast::kTommy).drawingBoardPlayed = true;
        Close();
    } else if (completed == "pencilbox_out") {
        noAni->SetActive(true);
    } else if (completed == "pencilbox_back") {
        Actor<TommyAnimationStateListener>(Finale::Cast::kTommy).preMoving = false;
        noAni->SetActive(false);
        Close();
    }
}

void PencilBoxUI::Close() {
    // The drawing board's step goes on as if the player had pressed E there.
    InputController::Get()->Ebutton = true;
    // The parent is hidden, not just the box, so showing it again brings the box out through
    // OnEnable.
    Owner().Parent()->SetActive(false);
}
