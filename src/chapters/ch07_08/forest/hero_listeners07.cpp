/*
 * Binds the heroes' animations to sounds, movement and carried items. The constructors register
 * reactions to the start, end and completion of clips and to events inside them. The pick-up,
 * throw and put-down events lead to handlers that work through two item tables, whose callbacks
 * open and close interactive fields to suit what is in hand. Jumps give a velocity, which Step
 * turns into flight while simulated gravity is on.
 */
#include "chapters/ch07_08/forest/hero_listeners07.h"

#include "camera/camera_controller.h"
#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/river/bridge_tile.h"
#include "chapters/ch07_08/tent/leaf.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/staging.h"
#include "core/load_asyn_object.h"
#include "interaction/depth_areas.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interaction/trigger_config_parameter.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

using namespace Scene07;

namespace {

constexpr float kPush = 50;
/// A second Kyo, for the seesaw of the town; DD's animation that calls him is shared with it.
constexpr int kSecondKyoResource = 104;
constexpr float kPipeSpin = 50;
/// Nobody stands on a tile in the river, so its prompt gives way to those of the heroes standing on it.
constexpr int kTileOnBankPriority = 4;
constexpr int kTileAfloatPriority = 3;
constexpr const char* kWaterLinkPoint = "Scene/Puzzles/Puzzle-1/Points/LinkWaterPoint";
constexpr const char* kLightLinkPoint = "Scene/Puzzles/Puzzle-1/Points/LinkLightPoint";

SceneController& Story() {
    return SceneController::Get();
}

void OpenField(int field, bool open) {
    Story().SetInteractiveFieldByID(field, open);
}

// The cast is unchecked; it holds because kKyoItems is used with Kyo alone.
KYO_Character07& Kyo07(Hero& hero) {
    return static_cast<KYO_Character07&>(hero);
}

// What an item's pick-up does to the cliff fields, letting go undoes, so a new entry needs both
// halves. The pipe's link fields are the exception: they stay open when it is thrown and are
// closed in PlugInPipe.
const CarriedItems kKyoItems{
    {.trigger = Item::kPipe,
     .grip = {.bone = "left_hand", .followBoneRotation = true, .offset = Vec3(-0.48f, 0.8f, 0), .localZ = -0.01f},
     .pickUpSound = "PipePicked",
     .throwForce = kPush,
     .afterPickUp =
         [](Hero& kyo, Object&) {
             // Pulling the pipe out forgets its last link, so PlugInPipe moves it to a link point
             // only if a new link has been chosen since.
             Kyo07(kyo).pipeState = KYO_Character07::kUnplugged;
             Kyo07(kyo).waterPipeLunched = false;
             Story().PlayAnimation(Cast::kPipeMachine, "stay");
             OpenField(Zone::kWaterLink, true);
             OpenField(Zone::kLightLink, true);
             OpenField(Zone::kCliffDown, false);
         },
     .afterLettingGo =
         [](Hero& kyo, Object& pipe) {
             // Set against Kyo's depth at the moment of release, a little apart from it so that
             // the two do not share one plane.
             pipe.SetZ(kyo.Position().z - 0.02f);
             // The torque is about the z axis, so the pipe turns within the picture.
             pipe.Get<RigidBody>()->AddTorque({0, 0, kPipeSpin});
             OpenField(Zone::kCliffDown, true);
         }},
    {.trigger = Item::kLeaf,
     .grip = {.bone = "left_hand", .followBoneRotation = true, .localZ = -0.01f},
     .throwForce = kPush},
    {.trigger = Item::kSeed,
     .grip = {.bone = "left_hand", .offset = Vec3(0, 0.5f, 0), .initRotation = Vec3(0), .localZ = 0.01f},
     .pickUpSound = "SeedPicked",
     .throwForce = kPush,
     .afterPickUp = [](Hero&, Object&) { OpenField(Zone::kCliffUp, false); },
     .afterLettingGo =
         [](Hero& kyo, Object& seed) {
             seed.SetZ(kyo.Position().z);
             OpenField(Zone::kCliffUp, true);
         }},
    {.trigger = Item::kFaucetTube,
     .grip = {.bone = "left_hand", .offset = Vec3(0, 0.6f, 0), .initRotation = Vec3(0, 0, 30), .localZ = 0.1f},
     .pickUpSound = "FaucetPicked",
     .putDownParent = "Scene/DynamicObjects/Items/Tube",
     .afterPickUp =
         [](Hero&, Object&) {
             OpenField(Zone::kTreeRoots, true);
             OpenField(Zone::kCliffDown, false);
         },
     .afterLettingGo =
         [](Hero&, Object& tube) {
             // The tube goes under its own putDownParent, so a local z of 0 means that parent's
             // depth, not Kyo's.
             tube.SetLocalZ(0);
             OpenField(Zone::kTreeRoots, false);
             OpenField(Zone::kCliffDown, true);
         }},
};

BridgeTile& TileOf(Object& item) {
    // The component is not tested for, so callers must first make sure with Item::IsTile that the
    // item is a tile.
    return *item.Get<BridgeTile>();
}

void SetTilePriority(Object& tile, int priority) {
    if (const Ref<Object> intro = TileOf(tile).intro) intro->Get<InteractiveFieldTest>()->priority = priority;
}

// The tiles have no callbacks here, because what follows depends on whether they build the bridge;
// OnPickUp and OnPutDown of DD's listener see to it.
const CarriedItems kDDItems{
    {.trigger = Item::kSeed,
     .grip = {.bone = "DD_hand9", .offset = Vec3(0, -0.25f, 0), .initRotation = Vec3(0), .localZ = 0.01f},
     .pickUpSound = "SeedPicked",
     .throwForce = kPush,
     .afterLettingGo = [](Hero& dd, Object& seed) { seed.SetLocalZ(dd.Position().z - 0.03f); }},
    {.trigger = Item::kTile1,
     .grip = {.bone = "DD_hand9", .initRotation = Vec3(0), .localZ = 0.01f},
     .pickUpSound = "KYO_pickup",
     .throwForce = kPush},
    {.trigger = Item::kTile2,
     .grip = {.bone = "DD_hand9", .initRotation = Vec3(0), .localZ = 0.01f},
     .pickUpSound = "KYO_pickup",
     .throwForce = kPush},
};

}  // namespace

// Kyo

KYO_AnimationStateListener07::KYO_AnimationStateListener07() {
    m_HasMetalGround = true;
    TalksAloud();
    // Shared by the walking clips. Without a zone, or with a zone that names no sound, he walks
    // without this sound.
    const Reaction zoneWalk = [this] {
        const Ref<TriggerConfigParameter> zone = Kyo().GetConfigTrigger();
        if (zone && !zone->audioWalk.empty()) Audio::Play(zone->audioWalk, Owner());
    };
    const Reaction snapToBone = [this] { SnapToBone(); };
    const Reaction upright = [this] { Owner().SetLocalRotation(Vec3(0)); };

    OnAnimationStart({
        {"KYO_raisethewaterpipe", SoundHere("KYOWatering")},
        {"KYO_climboffcliff_complete", [this] { Owner().SetRotation(Vec3(0)); }},
        {"KYO_withlightbulb_hightest_stay", [this] { Kyo().enableTinyObject = true; }},
        {"KYO_greetings", SoundHere("KYO_greetings")},
        {"KYO_interactwithdd3", SoundHere("KYO_laugh")},
        {"KYO_jump1_3", [this] { SoundLanding(); }, KickUpDust()},
        {"KYO_toohighwontjump", SoundHere("KYO_fear")},
        {{"KYO_run", "KYO_walk1", "KYO_walk1_body4", "KYO_walk1_wheels"}, zoneWalk},
        {{"KYO_talk1", "KYO_talk1_raise", "KYO_talk2", "KYO_talk3", "KYO_talk4"}, SoundAttached("KYO_ask")},
        {{"KYO_putdown", "KYO_putdown2", "KYO_throwobject"}, [this] { TurnFromBorder(); }},
        {{"KYO_pickup", "KYO_pickup2", "KYO_pickup3", "KYO_pickup5"},
         [this] {
             if (const Ref<Object> item = ItemOfTrigger(Kyo().pickUpItemTriggerID)) Kyo().CheckFlipX(item->Position());
         }},
    });
    // The zone may have changed since the walk began, so the end cannot tell which sound was
    // started and silences each candidate.
    OnAnimationEnd({
        {{"KYO_run", "KYO_walk1", "KYO_walk1_body4", "KYO_walk1_wheels"},
         Silence("KYO_move_metal"),
         Silence("KYO_move_grass"),
         Silence("KYO_move"),
         Silence("KYO_move_sand")},
    });
    // Some clips end with the drawn hero away from his object. Those entries list MoveBy or
    // snapToBone ahead of the next state, since that state is drawn from the object's position and
    // he would otherwise jump back.
    OnAnimationComplete({
        {"KYO_reachJamie_angry4", MoveBy({1.8299f, 0, 0}), Then("KYO_stay1")},
        {{"KYO_stayup", "KYO_climboffcliff_end"}, Then("KYO_stay1")},
        {"KYO_listentomusic", ThenLoop("KYO_listentomusic2")},
        {{"KYO_stay1", "KYO_stay2", "KYO_stay3", "KYO_stay4", "KYO_stay_scared"}, NextIdle()},
        {{"KYO_climbUp1_1", "KYO_climbUp1_2"},
         [this] {
             // With a floorCount of 3 this holds at curFloor 2. The looping clip it starts is the
             // one whose start reaction sets enableTinyObject.
             if (floorCount == curFloor + 1) ChangeToState("KYO_withlightbulb_hightest_stay", Track(), true);
         },
         SoundHere("KYO_footstep")},
        {"KYO_jump4", MoveBy({-2.7942f, 0, 0}), Then("KYO_stay1")},
        {{"KYO_climbontocliff", "KYO_climboffcliff_complete"},
         snapToBone,
         upright,
         Then("KYO_stay1"),
         [] { CameraController::Get()->followEnable = true; }},
        {"KYO_climboffcliff_start",
         [this] {
             // The object is brought to where the clip has left his body. Only x and y come from
             // the bone; z stays his resting depth, so he keeps his layer.
             const Vec3 body = Kyo().ani->BoneInWorld("KYObody");
             Owner().SetPosition({body.x, body.y, Kyo().DepthMarker()->originalZ});
         },
         Then("KYO_climboffcliff_mid")},
        {"KYO_reachJamie_successful", snapToBone, upright,
         [this] {
             // One idle is left, so its weight of 10 is the whole sum. The list and the weights
             // are replaced together, before the recalculation.
             Kyo().idleState = {"KYO_stay1"};
             Kyo().Weight = {10};
             Kyo().CaculateIdleWight();
         },
         Then("KYO_stay1"), Loops(kJamie, "jamie_sleep_stay")},
        {"KYO_reachJamie_fail", snapToBone, Then("KYO_stay1")},
        {"KYO_jump1_3", FinishJump(), ThenFirstIdle()},
    });
    OnEvent({
        {"A_Kyo_pushbuttons", SoundHere("kyo_button")},
        {"S_Kyo_climbdown1", SoundHere("KYO_footstep")},
        {"S_Kyo_happy", SoundHere("KYO_laugh")},
        {"S_Kyo_stop", Silence("KYO_move")},
        {"S_Kyo_adboard", SoundHere("KYO_jump_metal")},
        {"S_KYO_sandjump2", SoundHere("KYO_wavebody")},
        {"S_KYO_sandjump", SoundHere("KYO_surfsand")},
        {"A_Kyo_pickup", [this] { OnPickUp(); }},
        {"A_Kyo_throw", [this] { OnThrow(); }},
        {"A_Kyo_putdown", [this] { OnPutDown(); }},
        {"A_Kyo_tinyhousejamie", [] { Actor<LeafAnimationStateListener>(Cast::kLeaf).FlyAaway(); },
         Plays(kJamie, "jamie_sleep_rescue"), Plays(Cast::kSuckBot, "final")},
    });
}

KYO_Character07& KYO_AnimationStateListener07::Kyo() const {
    // Requires that this listener sits on a KYO_Character07; the cast does not check.
    return static_cast<KYO_Character07&>(*m_Cha);
}

void KYO_AnimationStateListener07::Jump(Vec3 velocity) {
    Throw(velocity);
}

void KYO_AnimationStateListener07::Jump() {
    // Straight up, with no sideways speed. Unlike DD's version, Kyo's jump changes no animation,
    // so the caller chooses the clip.
    Jump({0, m_Cha->jumpSpeed, 0});
}

void KYO_AnimationStateListener07::Step() {
    KyoListener::Step();
    // The flight comes after the ordinary step and does its work only under simulated gravity, so
    // a story jump has to switch that on, as JumpWithLifter does.
    FlyWhileGravityOn(*m_Cha, Landing::ByGroundTest);
}

void KYO_AnimationStateListener07::ArriveOnHead() {
    // Shrunk, he has less far to climb.
    m_ClimbOntoHead = Vec2(0.9f, 3.08f) * std::abs(Owner().LocalScale().x);
    // The base climb needs the offset, so it is set first. At a scale of 0.7 it becomes 0.63 and
    // 2.156; the absolute value keeps it positive if the x scale is mirrored.
    KyoListener::ArriveOnHead();
}

void KYO_AnimationStateListener07::SoundLanding() {
    // The first match wins: ground that counts as both "Sound1" and "Sound2" sounds soft, and
    // ground that is neither sounds like sand.
    const char* sound = IsOver("Sound1") ? "KYOJumpSoft" : IsOver("Sound2") ? "KYO_jump_metal" : "KYO_jump_sand";
    Audio::Play(sound, Position());
}

void KYO_AnimationStateListener07::TurnFromBorder() {
    // Before he lets an item go he turns his back to the border, so it does not fly into it. Near
    // neither border he keeps his facing, and near both the left one decides.
    if (m_Cha->nearLeftBorder) {
        m_Cha->ani->flipX = false;
    } else if (m_Cha->nearRightBorder) {
        m_Cha->ani->flipX = true;
    }
}

void KYO_AnimationStateListener07::SnapToBone() {
    constexpr float kBoneAboveWheels = 0.375f;
    const Vec3 bone = m_Cha->ani->BoneInWorld("KYObone");
    // The bone sits above the point the object stands on: with the bone at y 10 the object goes to
    // 9.625. Depth again comes from the marker, not the bone.
    Owner().SetPosition({bone.x, bone.y - kBoneAboveWheels, Kyo().DepthMarker()->originalZ});
}

void KYO_AnimationStateListener07::OnPickUp() {
    KYO_Character07& kyo = Kyo();
    // With something in hand this handler ends here whatever it is, so a second item is never
    // taken on top of the first.
    if (kyo.holdTinyObject) {
        // With the pipe in his hand, the same reach plugs it in.
        if (kyo.CarriedTriggerID() == Item::kPipe) PlugInPipe(*ItemOfTrigger(Item::kPipe));
        return;
    }
    // Leaf and body are looked at before PickUp, because taking the leaf in hand can change its
    // parent and with it the body found above it.
    const Ref<Object> leaf = kyo.pickUpItemTriggerID == Item::kLeaf ? ItemOfTrigger(Item::kLeaf) : nullptr;
    // The leaf is light when it has been lying still, and rustles when it has just come down.
    const bool leafRested = leaf && leaf->GetInParents<RigidBody>() && leaf->GetInParents<RigidBody>()->kinematic;
    // The leaf's table entry has no pickUpSound, since the sound depends on how it lay. It plays
    // only if the pick-up succeeded.
    if (kKyoItems.PickUp(kyo) && leaf) Audio::Play(leafRested ? "LeafTaked" : "LeafPicked", Position());
}

void KYO_AnimationStateListener07::PlugInPipe(Object& pipe) {
    KYO_Character07& kyo = Kyo();
    // The hero puts the pipe down directly, not through kKyoItems, so the entry's spin and depth
    // are not applied and the fields have to be set below.
    kyo.PutDown(pipe, Find(kLooseItems));
    // It rests in the machine.
    pipe.Get<RigidBody>()->kinematic = true;
    pipe.SetLocalZ(0);
    // Still unplugged, the pipe stays where it was put down. Otherwise kWaterLink sends it to the
    // water point and any other state to the light point.
    if (kyo.pipeState != KYO_Character07::kUnplugged) {
        const bool water = kyo.pipeState == KYO_Character07::kWaterLink;
        pipe.SetPosition(Find(water ? kWaterLinkPoint : kLightLinkPoint)->Position());
        pipe.SetRotation(Vec3(0));
    }
    // The pipe can be taken again, and doing so reopens both link fields; until then they stay
    // closed.
    Reopen(Item::kPipe);
    OpenField(Zone::kWaterLink, false);
    OpenField(Zone::kLightLink, false);
    OpenField(Zone::kCliffDown, true);
}

void KYO_AnimationStateListener07::OnThrow() {
    // The throw event serves the pipe alone; other items are let go by the put-down event.
    if (Kyo().CarriedTriggerID() == Item::kPipe) kKyoItems.Throw(Kyo());
}

void KYO_AnimationStateListener07::OnPutDown() {
    // Seed and leaf are dropped with a push even though the clip is a put-down, while the tube is
    // set under its fixed parent. With the pipe or nothing in hand the event does nothing.
    switch (Kyo().CarriedTriggerID()) {
        case Item::kSeed:
        case Item::kLeaf: kKyoItems.Throw(Kyo()); break;
        case Item::kFaucetTube: kKyoItems.PutDown(Kyo()); break;
        default: break;
    }
}

// DD

DD_AnimationStateListener07::DD_AnimationStateListener07() {
    OnAnimationStart({
        {"DD_button_shopfirstfloor", SoundHere("DD_light_powerup")},
        {"DD_greetings", SoundHere("DD_greetings")},
        {"DD_jumpdowntoseesaw2", SoundHere("DD_jump1_3")},
    });
    OnAnimationComplete({
        {{"DD_reachJamie_speechless", "DD_stay"}, NextIdle()},
        {"DD_jump1_1",
         [this] {
             // The story's jump gives him no speed of his own.
             if (m_JumpCantControl) return;
             // Reached only in a jump of his own. The early return leaves just this reaction, so a
             // story jump still goes on to jumpState2 through the next one.
             m_Cha->jump = true;
             m_Cha->velocity.x = DD().GetPrepareJumpSpeed();
             m_Cha->SetFinishJumpState1(true);
         },
         [this] { ChangeToState(m_Cha->jumpState2, Track()); }},
        {"DD_jumpdownfromseesaw", [this] { Owner().SetX(298.7413f); }, Then("DD_stay")},
        {"DD_jumpdownfromseesaw_revert", [this] { Owner().SetX(302.9756f); }, Then("DD_stay")},
        {"DD_interactwithkyo2", ResumeChoosing(), [this] { Owner().SetLocalZ(0); }},
        {"DD_interactwithkyo3", ResumeChoosing(),
         [] {
             LoadAsynObject::Get()->LoadObject(kSecondKyoResource, {310.8f, 114.1738f, 0.03f}, true);
         }},
        {"DD_trytoopenshipgate", MoveBy({1.283175f, 0, 0}), Then("DD_trytoopenshipgate2")},
        {"DD_trytoopenshipgate2", ThenLoop("DD_trytoopenshipgate_stay")},
        {"DD_trytoopenshipgate_getup", Then("DD_stay")},
        {"DD_walk4", MoveBy({3.213f, 0, 0}), Then("DD_stay"),
         [] { Camera::Main()->Sibling<ClipPlayer>()->Play("CameraAnimation1"); }},
        {"DD_jumpdowntoseesaw", SoundHere("DD_jumpdownfromseesaw")},
    });
    OnEvent({
        {"A_DD_pickup", [this] { OnPickUp(); }},
        {"A_DD_putdown", [this] { OnPutDown(); }},
        {"S_DD_sit", SoundHere("DD_sitdwon")},
        {"S_DD_knockdoor", SoundHere("DD_trytoopenshipgate")},
        {"S_DD_walk",
         [this] {
             // DD's steps sound from an event within the clip, one at a time, so there is no
             // running sound to silence when he stops, and a change of zone is heard at the next
             // step.
             const Ref<TriggerConfigParameter> zone = DD().GetConfigTrigger();
             if (zone && !zone->audioWalk.empty()) Audio::Play(zone->audioWalk, Owner());
         }},
        {"S_DD_hitseesaw", SoundHere("DD_touchseesaw")},
        {{"S_DD_seesaw", "S_DD_ground"}, SoundHere("DD_jump1_3")},
        {"S_DD_sandjump", SoundHere("DD_surfsand")},
    });
}

DD_Character07& DD_AnimationStateListener07::DD() const {
    return static_cast<DD_Character07&>(*m_Cha);
}

void DD_AnimationStateListener07::Jump(Vec3 velocity) {
    Throw(velocity);
    // Starting this clip matters: its completion is what leads on to jumpState2.
    ChangeToState("DD_jump1_1");
}

void DD_AnimationStateListener07::Jump() {
    Jump({0, m_Cha->jumpSpeed, 0});
}

void DD_AnimationStateListener07::Step() {
    DDListener::Step();
    // DD's landing is judged by his capsule, Kyo's by the ground test.
    FlyWhileGravityOn(*m_Cha, Landing::ByCapsule);
}

void DD_AnimationStateListener07::OnPickUp() {
    DD_Character07& dd = DD();
    const Ref<Object> item = ItemOfTrigger(dd.pickUpItemTriggerID);
    // The condition itself does the picking up, so it must stay first. A failed attempt or a seed
    // ends here; what follows is for tiles.
    if (!kDDItems.PickUp(dd) || !Item::IsTile(dd.pickUpItemTriggerID)) return;
    // Off while he carries it. A plain throw turns it on again, while a tile built into the bridge
    // stays without it and becomes kinematic.
    item->Get<RigidBody>()->gravity = false;
    SetTilePriority(*item, kTileOnBankPriority);
    TileOf(*item).Picked();
}

void DD_AnimationStateListener07::OnPutDown() {
    DD_Character07& dd = DD();
    // Read before anything is let go, since afterwards his hand no longer tells which item it was.
    const int carried = dd.CarriedTriggerID();
    if (!Item::IsTile(carried)) {
        if (carried == Item::kSeed) kDDItems.Throw(dd);
        return;
    }
    const Ref<Object> tile = ItemOfTrigger(carried);
    // Asked while he still holds the tile and at the last moment, because the answer depends on
    // the way he faces now.
    if (dd.WillBuildBridge()) {
        kDDItems.PutDown(dd);
        tile->Get<RigidBody>()->kinematic = true;
        TileOf(*tile).BuildBridge();
        Audio::Play("TileThrowWater", Position());
    } else {
        // Gravity has to be back before the throw, or the tile would keep drifting with its push.
        tile->Get<RigidBody>()->gravity = true;
        kDDItems.Throw(dd);
    }
    // Judged after the tile has been let go: an index of 0 gives priority 4, an index of 2 gives
    // 3.
    SetTilePriority(*tile, TileOf(*tile).index < 1 ? kTileOnBankPriority : kTileAfloatPriority);
    // The permission is used up by either outcome and has to be granted again for the next tile.
    dd.canBuildBridge = false;
}

// The story's jump

int CharacterJump07::Jumper() const {
    return kDD;
}

void CharacterJump07::Launch(GravityJumper& jumper) {
    // Whatever the tree says, it is DD, straight up.
    if (auto* dd = dynamic_cast<DD_AnimationStateListener07*>(&jumper)) dd->Jump();
}
