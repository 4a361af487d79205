/*
 * Ties the crew and machines to their animations: the constructors register what happens when a
 * named animation starts, completes or fires an event. The captain and the whale ship carry on in
 * Step from flags set elsewhere, while the bird's Step compares its place with the hero's. The
 * player shows the captain by activating his object, which runs OnEnable and so Appear. It hides
 * him through DisAppear, after which Step plays the dissolve and switches the object off at its
 * end.
 */
#include "chapters/ch06/crew.h"

#include <string>

#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/common/carried_items.h"
#include "core/scene_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawable.h"

namespace {

constexpr const char* kHologramHum = "06Holographic";
constexpr const char* kThreshold = "_Threshold";
/// The part of the ship where the bird is heard, and watches.
constexpr int kBirdsSection = 2;
constexpr Vec3 kCardFlies{100, 75, 0};
/// The ship climbs along this line, this much faster.
constexpr Vec3 kFlight{1.5f, 0.3f, 0};
constexpr float kFlightSpeed = 7;
/// How far the take-off's bone travel carries the ship, and how much lower it leaves the ground.
constexpr float kTakeOffScale = 2.5f;
constexpr float kTakeOffDrop = 2.8f;

bool InSection(int section) {
    return SceneController::Get().soundSection == section;
}

// Searches depth first, the root included, and gives the first object of that name or null. The
// cast lets a search over const objects return a handle through which the caller can change what
// it found.
Ref<Object> FindBelow(const Object& root, std::string_view name) {
    if (root.Name() == name) return const_cast<Object*>(&root);
    for (const Object* child : root.Children()) {
        if (const Ref<Object> found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

ShipCaptainListener::ShipCaptainListener() {
    OnAnimationComplete({
        {{"talk", "talk2", "talk3", "talk4", "talk5"}, ThenLoop("stay")},
    });
}

void ShipCaptainListener::OnCreate() {
    ReactingListener::OnCreate();
    m_Renderer = Owner().Get<Drawable>();
    // Set exactly when m_Renderer is, which is why Step tests the renderer alone before using it.
    // The material is not owned here.
    m_Block = m_Renderer ? &m_Renderer->material : nullptr;
}

void ShipCaptainListener::OnEnable() {
    ReactingListener::OnEnable();
    Appear();
}

void ShipCaptainListener::Appear() {
    m_Time = 0;
    m_AppearFlag = 1;
    Audio::Play(kHologramHum, Owner());
}

void ShipCaptainListener::DisAppear() {
    // The clock starts again from zero for going as well as for coming; the sign of m_AppearFlag
    // tells Step which way to read the curve.
    m_Time = 0;
    m_AppearFlag = -1;
    Audio::Stop(kHologramHum);
}

void ShipCaptainListener::Step() {
    m_Time += Time::Delta();
    if (m_AppearFlag == 0) return;
    // Going reads the same curve backwards: with a curve 2 long, 0.5 after DisAppear it is read at
    // 1.5, and at 2 it is back at its start.
    const float threshold = m_AppearFlag == 1 ? curve.Evaluate(m_Time) : curve.Evaluate(curve.Duration() - m_Time);
    if (!m_Renderer) return;
    m_Block->SetFloat(kThreshold, threshold);
    // This ends the going, but it is tested while he comes too, so a curve set here must rise
    // above zero from its first moment or he is switched off as he appears. Once off, he comes
    // again when his object is activated.
    if (m_Block->GetFloat(kThreshold) <= 0) {
        Owner().SetActive(false);
        Audio::Stop(kHologramHum);
    }
}

RestRoomPlayerListner::RestRoomPlayerListner() {
    OnAnimationStart({
        {"off",
         [this] {
             // He is asked to dissolve rather than switched off at once, since his Step must keep
             // running to play it.
             if (const Ref<Object> captain = Owner().Child("humancaptain")) {
                 captain->Get<ShipCaptainListener>()->DisAppear();
             }
         }},
    });
    OnAnimationComplete({
        {"on", ThenLoop("stayon")},
        {"off", ThenLoop("stayoff")},
    });
    OnEvent({
        {"A_restroomplayer_on", [this] { Owner().Child("humancaptain")->SetActive(true); }},
    });
}

ShipConsoleListener::ShipConsoleListener() {
    OnAnimationStart({{"on", SoundAttached("ShipLunch")}});
    OnAnimationComplete({{"on", ThenLoop("stayon")}});
}

ShipSafeBoxAnimationStateListener06::ShipSafeBoxAnimationStateListener06() {
    OnAnimationStart({{"open", SoundHere("KYOOpenSafeBox")}});
    OnEvent({
        {"A_Case_cardflyout",
         [] {
             const Ref<Object> card = Find("Scene/Puzzles/Puzzle-5/Interactions")->Child("Card");
             card->SetActive(true);
             // The push goes to the rigid body found from the card upward, four parts to the right
             // for three parts up.
             card->GetInParents<RigidBody>()->AddForce(kCardFlies);
         }},
        // The key turns in the lock and stays there.
        {"A_KYO_key_show",
         [] {
             const Ref<KYO_Character06> kyo = KYO_Character06::Get();
             PutAwayThrowButton(*kyo);
             kyo->holdTinyObject = false;
             // The emptiness test must come first, as front() may not be called on an empty list.
             if (!kyo->tinyObject->Children().empty()) kyo->tinyObject->Children().front()->Destroy();
         }},
    });
}

WhaleAnimationStateListener06::WhaleAnimationStateListener06() {
    OnAnimationStart({
        {"Whale_start2",
         [this] {
             // Where the bone stands as the take-off begins; Whale_fly measures the bone's travel
             // from here.
             const Vec2 bone = m_Animation->Bone("bone").position;
             originPos = {bone, 0};
         }},
        {"Whale_fly",
         [this] {
             const Vec2 bone = m_Animation->Bone("bone").position;
             // The take-off moves the bone and not the object, so the object is now moved by that
             // travel, scaled. From (2, 1) to (6, 7.8) the drop leaves 5 for y, the difference is
             // (4, 4), and the ship moves by (10, 10).
             Owner().Translate(kTakeOffScale * (Vec3(bone.x, bone.y - kTakeOffDrop, 0) - originPos));
         }},
    });
    OnAnimationComplete({
        {"Whale_start2", ThenLoop("Whale_fly"), [this] { checkMove = true; }},
    });
    OnEvent({{"A_Whaleship_dust", [this] { LoosenRock(); }}});
}

void WhaleAnimationStateListener06::Step() {
    // Begins once the take-off has completed. The line times the speed gives 10.5 along and 2.1 up
    // per second, passed through Rotate so that the flight follows the way the ship is turned.
    if (checkMove) Owner().Translate(Owner().Rotate(kFlight * kFlightSpeed * Time::Delta()));
}

// Each shake of the take-off brings down the next of the rocks that ride on the ship's hull.
void WhaleAnimationStateListener06::LoosenRock() {
    // Counted before the name is built, so the first shake looks for RockFall-1. A number without
    // a rock is passed over and the count still goes on.
    ++m_FallConut;
    const std::string rock = "RockFall-" + std::to_string(m_FallConut);
    if (const Ref<Object> found = FindBelow(Owner(), rock)) found->SetActive(true);
}

RobotArmListener06::RobotArmListener06() {
    OnAnimationStart({{"working", SoundHere("ArmWorking")}});
    OnAnimationComplete({{"working", SoundHere("ArmWorking")}});
    // The animation itself marks when the arm can be used, by opening its field at one event and
    // closing it at the other.
    OnEvent({
        {"arm_start", [] { SceneController::Get().SetInteractiveFieldByID(Ship::Place::kRobotArm, true); }},
        {"arm_end", [] { SceneController::Get().SetInteractiveFieldByID(Ship::Place::kRobotArm, false); }},
    });
}

BirdRobot::BirdRobot() {
    const Reaction turnSound = [this] {
        if (InSection(kBirdsSection)) Audio::Play("BirdTurnAround", Position());
    };
    OnAnimationStart({{{"BIRD_lefttoright", "BIRD_righttoleft"}, turnSound}});
    OnAnimationComplete({
        {{"BIRD_lefttoright", "BIRD_righttoleft"}, ThenLoop("BIRD_stay")},
        {"BIRD_stay",
         [this] {
             if (InSection(kBirdsSection)) Audio::Play("Bird_action", Position());
         }},
    });
}

void BirdRobot::Step() {
    if (!InSection(kBirdsSection)) return;
    const SceneController& scene = SceneController::Get();
    // Fetched anew at each step, because the player may have changed heroes since the last one.
    m_Char = scene.GetCharacterByID(scene.CurCharacterID());
    if (!m_Char) return;
    const float heroX = m_Char->Position().x;
    // m_Right remembers the last turn, so a crossing starts one turn and not one per frame: with
    // the bird at 10, a hero going from 9 to 11 starts BIRD_lefttoright once. At equal x it stays
    // as it is. A crossing made while another section is heard is caught up with later.
    if (!m_Right && Position().x < heroX) {
        m_Right = true;
        ChangeToState("BIRD_lefttoright");
    } else if (m_Right && Position().x > heroX) {
        m_Right = false;
        ChangeToState("BIRD_righttoleft");
    }
}
