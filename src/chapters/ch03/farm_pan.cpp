/*
 * Carries the view from the yard to the farm, and gives Kyo's camera its height on each floor of
 * the lab. StartMove places the point and wakes it, and Step pushes it along x until the curve's
 * time is up. Part-way, TriggerEvent moves the heroes, Jamie and the scenery over. At the end Step
 * sets Kyo's completeCamAni and switches the point off.
 */
#include "chapters/ch03/farm_pan.h"

#include "chapters/ch03/dd03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/common/carrying.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/body.h"
#include "platform/physics/shape.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"

using namespace Lab;

namespace {

/// The main lab's floor, the only one from which the cabin's cover can be reached.
constexpr float kMainLabCameraY = 16.12f;
constexpr int kCabinCoverField = 208;

void MoveToFarm(Hero& hero, Vec3 at) {
    hero.SetMove(false);
    hero.Owner().SetPosition(at);
    hero.cameraTargetTrans->SetLocalPosition(Vec3(0));
}

}  // namespace

void Scene03CameraAnim::StartMove(Vec3 startPos) {
    Owner().SetPosition(startPos);
    m_StartTime = Time::Now();
    m_Duration = curve.Duration();
    Owner().SetActive(true);
}

void Scene03CameraAnim::Step() {
    const float t = float(Time::Now() - m_StartTime);
    // The end is tested before the event, so eventTime must lie short of the curve's duration by
    // more than a frame.
    if (t >= m_Duration) {
        KYO_Character03::Get()->completeCamAni = true;
        Owner().SetActive(false);
        return;
    }
    Owner().SetX(Position().x + curve.Evaluate(t));
    if (t > eventTime && !m_EventComplete) TriggerEvent();
}

void Scene03CameraAnim::TriggerEvent() {
    m_EventComplete = true;
    MoveToFarm(*KYO_Character03::Get(), {420, 1.081f, -1.251f});
    MoveToFarm(*DD_Character03::Get(), {420, 1.081f, -1.2f});
    const Vec3 jamieAt{420, 2.2f, -1.29f};
    SceneController::Get().GetSkeletonAnimationByID(kJamie)->Owner().SetPosition(jamieAt);
    // Jamie's follow target moves with him, so the two are not left a whole pan apart.
    JamieFollowController::Get()->JamieTarget->SetPosition(jamieAt);

    Find("Scene_03/Lights/labout")->SetActive(false);
    Find("Scene_03/Lights")->Child("farm")->SetActive(true);
    Find("Scene_03/DynamicObjects")->Child("Part4")->SetActive(true);
    Find("Scene_03/StaticObjects")->Child("Part4")->SetActive(true);
    // What was not Jamie's is left behind in the yard.
    for (const int wrong : {Zone::kWrongPart1, Zone::kWrongPart2, Zone::kWrongPart3}) {
        if (const Ref<Object> part = ItemOfTrigger(wrong)) part->Destroy();
    }
}

void KYOCameraYPosition::OnTriggerEnter(Shape& other) {
    if (other.Owner().Name() != "Collider" || !BodyOf(other).hero.As<KYO_Character03>()) return;
    KYO_Character03& kyo = *KYO_Character03::Get();
    kyo.cameraYnum = yNum;
    // Before the lab's end, the cabin's cover is in reach only from the main floor.
    const Prefs& prefs = Use<Prefs>();
    // Without a save point, or with one later than kScanned, the cover's field is left as it is.
    if (!prefs.Has(PrefKey::kSavePoint) || prefs.GetInt(PrefKey::kSavePoint) > Checkpoint::kScanned) return;
    // Compared exactly, so the main floor's yNum must be the same 16.12 as the constant.
    SceneController::Get().SetInteractiveFieldByID(kCabinCoverField, kyo.cameraYnum == kMainLabCameraY);
}
