/*
 * Runs the remembered props by timers, animation tables and material values. The people of light
 * fade by reading one curve forwards or backwards, and the ship removes itself. The printer works
 * in sequence: AddDDPart hides the part and starts the reminder, an animation event then drops the
 * part out, and the end of "on2" lets it be taken, so a part must be loaded before the printing
 * animation plays.
 */
#include "chapters/ch09_10/finale/memory_props.h"

#include "chapters/ch09_10/finale/finale_ids.h"
#include "core/scene_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawable.h"
#include "platform/render/particles.h"

namespace {

/// The ship is gone this long after it first appears.
constexpr float kWhaleShipSails = 10;
/// Jamie's reminder at the printer: first after a while, then again and again.
constexpr float kFirstReminder = 5, kReminderEvery = 10;
constexpr int kTakeThePartLine = 40089;
/// The part waits inside the machine, turned on its side.
constexpr Vec3 kPartInMachine{0.009f, 0.5f, 0.001f};
constexpr Vec3 kOnItsSide{0, 0, 90};

}  // namespace

void MemoryNPC::OnCreate() {
    m_Renderer = Owner().GetInChildren<Drawable>();
}

void MemoryNPC::Appear() {
    m_Time = 0;
    m_AppearFlag = 1;
}

void MemoryNPC::DisAppear() {
    m_Time = 0;
    m_AppearFlag = -1;
}

void MemoryNPC::Step() {
    // Appearing reads the curve at m_Time, disappearing at the duration less m_Time: on a 2 second
    // curve, half a second in, that is 0.5 and 1.5. Time runs on past the end, so the curve must
    // hold its end values there.
    m_Time += Time::Delta();
    if (m_AppearFlag > 0) m_Renderer->material.SetFloat("_Threshold", curve.Evaluate(m_Time));
    if (m_AppearFlag < 0) m_Renderer->material.SetFloat("_Threshold", curve.Evaluate(curve.Duration() - m_Time));
}

Status MemoryNPCDisAppear::Tick() {
    SceneController::Get().GetSkeletonAnimationByID(globalID)->Sibling<MemoryNPC>()->DisAppear();
    return Status::Success;
}

void MemoryWhaleShipListener::OnStart() {
    ReactingListener::OnStart();
    After(kWhaleShipSails, [this] { Owner().Destroy(); });
}

void MemoryWhaleShipListener::OnEnable() {
    SoundAttached("WhaleStart")();
}

void MemoryWhaleShipListener::TriggerEvent(int index) {
    At(particleItems, index)->GetInChildren<ParticleSystem>()->Play();
}

MemoryLightListener::MemoryLightListener() {
    OnAnimationStart({
        {"LabInteriorMemoryLights_activate", SoundHere("MemoryLightOn")},
    });
    OnAnimationComplete({
        {"LabInteriorMemoryLights_activate", ThenLoop("LabInteriorMemoryLights_stay_off2")},
    });
}

MemoryMachinePrinter::MemoryMachinePrinter() {
    OnAnimationStart({
        {"on2", SoundAttached("MemoryMachinePrintDDPart")},
    });
    OnEvent({
        // The part drops out of the machine.
        {"gz-3_hide",
         [this] {
             m_Part->SetLocalZ(0.009f);
             m_Part->Get<RigidBody>()->kinematic = false;
             m_Part->SetActive(true);
         }},
    });
    OnAnimationComplete({
        {"on2", [] { SceneController::Get().SetInteractiveFieldByID(Finale::Item::kDDPart, true); }},
    });
}

void MemoryMachinePrinter::AddDDPart(Ref<Object> part) {
    part->Get<RigidBody>()->kinematic = true;
    m_Part = part;
    part->SetParentKeepingLocal(bone);
    part->SetLocalPosition(kPartInMachine);
    const Vec3 scale = part->LocalScale();
    // Negating x and y keeps the size and amounts to a half turn about z: 0.5, 0.5, 1 becomes
    // -0.5, -0.5, 1. A second call on the same part would turn it back.
    part->SetLocalScale({-scale.x, -scale.y, scale.z});
    part->SetLocalRotation(kOnItsSide);
    part->SetActive(false);
    // Speaks 5, 15, 25 seconds after loading, and so on until StopReminder.
    Every(kFirstReminder, kReminderEvery, [this] { JamieDialog(); });
}

void MemoryMachinePrinter::JamieDialog() {
    DialogueMgr::Get()->AddDialogue(Vec3(1, 0.9f, 0), kTakeThePartLine);
}

void MemoryMachinePrinter::StopReminder() {
    CancelCalls();
}
