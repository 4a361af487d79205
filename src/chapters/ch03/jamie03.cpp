/*
 * Strips Jamie down to a core, fits her parts back on one at a time and plays her flying scenes
 * afterwards. A fitting starts when AssembleJamie::Tick calls PlayAnimation, which shows the parts
 * skeleton and starts Assemble. The end of the chosen animation then leads through Fit and Count,
 * or through Refuse and the failure animation. Both ways end by raising m_Complete, which Tick
 * polls, and by hiding the parts skeleton. Fit also calls JamieoutController::Visible, so that the
 * part shows on Jamie herself.
 */
#include "chapters/ch03/jamie03.h"

#include <array>
#include <map>

#include "chapters/ch03/dd03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/turtle.h"
#include "chapters/ch03/villa_props.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"
#include "platform/scene/clock.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

using namespace Lab;

namespace {

using State = JamieFollowController::State;

/// Her core, which she never loses.
constexpr std::array kCore{"Jamie_brain", "Jamie_cover", "Jamie_line", "Jamie_newbase"};
constexpr float kCallForHelpSeconds = 10;
constexpr int kArmour = 40, kArmourCase = 41;

bool IsCore(std::string_view attachment) {
    return std::ranges::find(kCore, attachment) != kCore.end();
}

/// Which slot shows which attachment when a part is back: the body also gives her the second pair of hands and legs.
struct PartSlot {
    int part;
    const char* slot;
    const char* attachment;
};
// Slot and attachment names differ where one picture serves several slots: part 2 puts Jamie_leg
// into both Jamie_leg and Jamie_leg2. Part 1 fills six slots, part 2 four and part 3 three.
constexpr PartSlot kPartSlots[] = {
    {1, "Jamie_body1", "Jamie_body1"},     {1, "Jamie_body2", "Jamie_body2"}, {1, "Jamie_hand3", "Jamie_hand1"},
    {1, "Jamie_hand4", "Jamie_hand2"},     {1, "Jamie_leg3", "Jamie_leg"},    {1, "Jamie_leg4", "Jamie_leg"},
    {2, "Jamie_hand1", "Jamie_hand1"},     {2, "Jamie_hand2", "Jamie_hand2"}, {2, "Jamie_leg", "Jamie_leg"},
    {2, "Jamie_leg2", "Jamie_leg"},        {3, "Jamie_fan", "Jamie_fan"},     {3, "Jamie_fan2", "Jamie_fan"},
    {3, "Jamie_fanbase", "Jamie_fanbase"},
};

/// What Kyo may hand over, and the fitting that it gets.
struct Fitting {
    const char* animation;
    bool hers;
};
// Keyed by the trigger of the thing in Kyo's hand. Each animation named here needs a completion
// handler in DiyJamieController's constructor, since those handlers carry the fitting to its end;
// without one Complete() would stay false and AssembleJamie would keep running.
const std::map<int, Fitting> kFittings{
    {Zone::kJamieTail, {"jamie_diyupon", true}},          {Zone::kJamieWing, {"jamie_diyupon3", true}},
    {Zone::kJamieHead, {"jamie_diyupon2", true}},         {Zone::kWrongPart1, {"jamie_diyupon_wrong", false}},
    {Zone::kWrongPart2, {"jamie_diyupon_wrong2", false}}, {Zone::kWrongPart3, {"jamie_diyupon_wrong3", false}},
};

void Say(int speaker, int textID) {
    DialogueMgr::Get()->AddDialogue(speaker, textID);
}

}  // namespace

JamieoutController::JamieoutController() {
    OnAnimationStart({
        {"jamie_withcoat", [this] { m_FollowCtrl->follow = false; }, [this] { StopState(1); }},
        {{"jamie_flystay_withcoat", "jamie_flywalk_withcoat"}, FlapTail()},
        // Her sighting of the turtle says its own lines.
        {{"jamie_flytalk2", "jamie_flytalk3"}},
    });
    // The coat scene is a chain: jamie_withcoat, jamie_withcoat2, jamie_withcoat3, then the flying
    // idle with the coat. The moves after the first two cancel out, -2.8852 against 2.8852 and
    // -1.4612 against 1.4612.
    OnAnimationComplete({
        {"jamie_dying2", ThenLoop("jamie_dying")},
        {"jamie_goodtogo", [] { Actor<DiyJamieController>(Cast::kJamieParts).hasRevive = true; }},
        {"jamie_sit", ThenLoop("jamie_sitstay")},
        {"jamie_up", ThenLoop("jamie_flywalk")},
        {"jamie_withcoat", MoveBy({-2.8852f, -1.4612f, 0}), [this] { m_FollowCtrl->holdObject = true; },
         Then("jamie_withcoat2")},
        {"jamie_withcoat2", MoveBy({2.8852f, 1.4612f, 0}), Then("jamie_withcoat3")},
        {"jamie_withcoat3",
         [this] {
             // Undoes the `follow = false` set when jamie_withcoat started, so the chain has to
             // reach this step before she follows again.
             m_FollowCtrl->follow = true;
             m_FollowCtrl->flyToDDHeadPercent = 0;
         },
         FaceLeft(), [] { SceneController::Get().GetSkeletonAnimationByID(Cast::kCoat)->flipX = true; },
         Then("jamie_flystay_withcoat"),
         [] {
             // With the hat already on Kyo, all three are now dressed for the sky.
             if (Hat_AnimationsStateListener::Get().onKYO) Turtle_AnimationStateListener::Get().canFlyAway = true;
         }},
    });
    OnEvent({
        {"A_jamie_getcoat",
         [this] {
             SceneController& scene = SceneController::Get();
             scene.PlayAnimation(Cast::kCoat, "coat_change", false, true);
             Object& coat = scene.GetSkeletonAnimationByID(Cast::kCoat)->Owner();
             BoneFollower& hang = *coat.Get<BoneFollower>();
             // Hangs the coat on Jamie's skeleton instead of whatever it followed before, 1.48
             // below the bone.
             hang.skeleton = scene.GetSkeletonAnimationByID(kJamie);
             hang.boneName = "bone";
             hang.offset = {0, -1.48f, 0};
             coat.SetPosition({Position().x, Position().y, -1.29f});
         },
         SoundHere("jamie_pickup_cloth")},
        {"D_jamie_00001", [] { DialogueMgr::Get()->AddDialogue(kJamie, 30101, {.boneName = "bone5"}); },
         SoundHere("jamie_talk")},
        {"D_jamie_00002", [] { DialogueMgr::Get()->AddDialogue(kJamie, 30102, {.boneName = "bone5"}); },
         SoundHere("jamie_talk")},
        {"D_jamie_00003", Subtitle(kJamie, 30105), SoundHere("jamie_talk")},
    });
}

void JamieoutController::HideSomePart() {
    Skeleton& skeleton = *Sibling<Skeleton>();
    for (const std::string& slot : skeleton.SlotNames()) {
        const std::string_view shown = skeleton.Attachment(slot);
        // Slots that are already empty are skipped, and the core is told by the attachment's name,
        // not by the slot's.
        if (!shown.empty() && !IsCore(shown)) skeleton.SetAttachment(slot, "");
    }
    talkCantMove = true;
}

void JamieoutController::Visible(int partID) {
    Skeleton& skeleton = *Sibling<Skeleton>();
    // Runs through the whole table, because one part owns several rows. A number that matches no
    // row changes nothing.
    for (const PartSlot& each : kPartSlots) {
        if (each.part == partID) skeleton.SetAttachment(each.slot, each.attachment);
    }
}

void JamieoutController::Step() {
    if (!talkCantMove) return;
    m_TalkTime += Time::Delta();
    // The first call comes once more than ten seconds have built up, and the count then starts
    // again from zero. While talkCantMove is down the time stands still and is not cleared.
    if (m_TalkTime <= kCallForHelpSeconds) return;
    m_TalkTime = 0;
    DialogueMgr::Get()->AddDialogue(kJamie, 30118, {.canSimu = true});
    Audio::Play("jamie_talk", Position());
}

void JamieoutController::FindTurtle() {
    // Holds her in the scripted state until FindTurtle_2 puts her back to Idle, five seconds
    // later.
    m_FollowCtrl->m_CurState = State::AnimatorWalk;
    Say(kJamie, 30094);
    Audio::Play("jamie_talk", Position());
    ChangeToState("jamie_flytalk3");
    StartRoutine(FindTurtle_2());
}

Routine JamieoutController::FindTurtle_2() {
    co_await Seconds(3);
    Say(kJamie, 30095);
    Audio::Play("jamie_talk", Position());
    ChangeToState("jamie_flytalk2");
    co_await Seconds(2);
    m_FollowCtrl->m_CurState = State::Idle;
    m_FollowCtrl->follow = true;
}

Jamie_AnimationStateListener::Jamie_AnimationStateListener() {
    OnAnimationStart({
        {{"jamie_talk1", "jamie_talk2", "jamie_talk3", "jamie_talk4"}, SoundHere("jamie_talk")},
    });
    OnAnimationComplete({
        {{"jamie_awaken", "jamie_talk1", "jamie_talk2", "jamie_talk3", "jamie_talk4"}, ThenLoop("jamie_stay")},
        {{"jamie_destroy_01", "jamie_destroy_03", "jamie_destroy_04"}, ThenLoop("jamie_destroy_02_stay")},
    });
    OnEvent({
        {"A_Jamie_checkonarmor", Plays(kArmour, "stay_down2"), Plays(kArmourCase, "stay_down2")},
    });
}

DiyJamieController::DiyJamieController() {
    // The part numbers do not follow the numbers in the animation names: jamie_diyupon2 fits part
    // 3 and jamie_diyupon3 fits part 2.
    OnAnimationComplete({
        {"jamie_diyupon", [this] { Fit(1, Zone::kJamieTail); }},
        {"jamie_diyupon2", [this] { Fit(3, Zone::kJamieHead); }},
        {"jamie_diyupon3", [this] { Fit(2, Zone::kJamieWing); }},
        {"jamie_diysuccess", [this] { Count(); }},
        {{"jamie_diyupon_wrong", "jamie_diyupon_wrong2", "jamie_diyupon_wrong3"}, [this] { Refuse(); }},
        {"jamie_diyfail", [this] { m_Complete = true; }, Then("jamie_diystay"), [this] { Owner().SetActive(false); }},
    });
    OnEvent({
        {"S_jamie2_install", SoundHere("jamie_body")},
        {"S_jamie2_install2", SoundHere("jamie_spring")},
        {"S_jamie2_install3", SoundHere("jamie_leg")},
    });
}

void DiyJamieController::OnStart() {
    ReactingListener::OnStart();
    // The parts skeleton starts with nothing to fit but her core.
    Skeleton& skeleton = *Sibling<Skeleton>();
    for (const std::string& slot : skeleton.SlotNames()) {
        if (slot.starts_with("Jamie1") && !IsCore(skeleton.Attachment(slot))) skeleton.SetAttachment(slot, "");
    }
    Owner().SetActive(false);
}

void DiyJamieController::PlayAnimation() {
    // Cleared before the routine starts, because Tick asks Complete() in the same call; a value
    // left over from the last fitting would end this one at once.
    m_Complete = false;
    Owner().SetActive(true);
    StartRoutine(Assemble());
}

Routine DiyJamieController::Assemble() {
    co_await Seconds(0.1f);
    const auto fitting = kFittings.find(KYO_Character03::Get()->pickUpItemTriggerID);
    // Anything else cannot be handed over, and the fitting never ends; the story offers only these.
    if (fitting == kFittings.end()) co_return;
    SceneController::Get().PlayAnimation(Cast::kJamieParts, fitting->second.animation, false, true);
}

// Needs the part to be the first child of Kyo's tinyObject. The fitting is not over here:
// jamie_diysuccess plays next, and its completion calls Count.
void DiyJamieController::Fit(int part, int trigger) {
    KYO_Character03& kyo = *KYO_Character03::Get();
    kyo.tinyObject->Children().front()->Destroy();
    kyo.holdTinyObject = false;
    // The part is hers now: nothing is left in his hand for the throw button to put down.
    PutAwayThrowButton(kyo);
    SceneController::Get().RemoveTriggerByID(trigger);
    Actor<JamieoutController>(kJamie).Visible(part);
    ChangeToState("jamie_diysuccess", Track());
}

void DiyJamieController::Count() {
    ++process;
    m_Complete = true;
    ChangeToState("jamie_diystay", Track());
    SceneController& scene = SceneController::Get();
    if (process == 3) {
        scene.SetTriggerByID(Zone::kBackToJamie, false);
        scene.SetTriggerByID(Zone::kJamieFrame, false);
        scene.SetInteractiveFieldByID(218, false);
    } else if (process == 1 || process == 2) {
        Say(kJamie, process == 1 ? 30128 : 30130);
        Audio::Play("jamie_talk", Position());
    }
    Owner().SetActive(false);
}

// Leaves m_Complete down on purpose of order: the completion of jamie_diyfail raises it, so
// AssembleJamie runs on until that animation is over. The held thing is only shown again, not hung
// anew, and an empty hand is skipped.
void DiyJamieController::Refuse() {
    // Whoever the player has, it is Kyo who handed the thing over, and it shows in his hand again.
    KYO_Character03& kyo = *KYO_Character03::Get();
    const std::vector<Object*>& held = kyo.tinyObject->Children();
    if (!held.empty()) held.front()->SetActive(true);
    if (const Ref<UI_ThrowController> button = UIController::Instance ? UIController::Instance->throwCtrl : nullptr) {
        button->KYOPickUp = true;
        button->Visible(true);
    }
    ChangeToState("jamie_diyfail", Track());
    Say(kKyo, 30127);
}

Status AssembleJamie::Tick() {
    DiyJamieController& parts = Actor<DiyJamieController>(Cast::kJamieParts);
    // The first tick starts the fitting and later ones only poll. Clearing m_Execute at the end
    // lets the same node start another fitting next time.
    if (!m_Execute) {
        parts.PlayAnimation();
        m_Execute = true;
    }
    if (!parts.Complete()) return Status::Running;
    m_Execute = false;
    return Status::Success;
}
