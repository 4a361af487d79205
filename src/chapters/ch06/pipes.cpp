/*
 * Draws each flexible pipe as a row of segments along a Bezier curve, and runs the switch machine
 * that lights the electric room. On each step a pipe first lets its free end glide home if nobody
 * carries it and it is not fitted, then compares its end points and container pose with those last
 * drawn, and lays the segments again if they differ. The segments are kept as children of
 * `content` and reused by index, so that container should hold nothing else. The machine works
 * apart from this, off its animations.
 */
#include "chapters/ch06/pipes.h"

#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/ship_ids.h"
#include "core/bezier_util.h"
#include "interaction/scene_trigger.h"
#include "interaction/skeleton_animation.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/rigid_body.h"

namespace {

constexpr int kSegments = 34;
// 34 segments at this step run t from 0 to about 0.99, so the last one sits just short of the
// curve's end.
constexpr float kSegmentStep = 0.03f;
/// How fast a let-go end glides back, in units a second.
constexpr float kRecoverSpeed = 50;
constexpr const char* kElectricRoomLight = "Scene/StaticObject/Light/Directional light_electricroom";

}  // namespace

// The rest place is a local position, so it must be taken before the end is first moved; later
// glides aim for it.
void DrawBezierPipeline::OnCreate() {
    endPos = Owner().Child("End")->LocalPosition();
}

void DrawBezierPipeline::Step() {
    // Glides before the comparison below, so that this step's movement is drawn in the same step.
    AdjustEndPoint();
    // A pipe hangs still most of the time, and is drawn again only when it or an end has moved. Not after a drawing
    // that made segments, since a new one is angled from the prefab's turn rather than from none.
    const Drawn now{m_startPoint->Position(), m_endPoint->Position(), content->WorldPose()};
    if (m_Drawn == now) return;
    // Counted before CreateBezier adds any. The first step finds 0, makes 34 and remembers
    // nothing; the second finds 34, turns them afresh and stores the result, after which a still
    // pipe is left alone.
    const bool madeAll = std::ssize(content->Children()) >= kSegments;
    CreateBezier();
    m_Drawn = madeAll ? std::optional(now) : std::nullopt;
}

// A gliding end rests in its body, so that it does not fall on the way, nor out of its socket once fitted.
void DrawBezierPipeline::AdjustEndPoint() {
    if (!CheckRecover()) return;
    if (const Ref<RigidBody> body = m_endPoint->GetInParents<RigidBody>()) body->kinematic = true;
    // The distance is scaled by the frame time: a frame of 0.02 seconds moves the end at most 1
    // unit.
    m_endPoint->SetLocalPosition(MoveTowards(m_endPoint->LocalPosition(), endPos, kRecoverSpeed * Time::Delta()));
}

bool DrawBezierPipeline::CheckRecover() const {
    // An exact comparison will do, because MoveTowards finishes on endPos itself instead of
    // passing it.
    if (m_endPoint->LocalPosition() == endPos) return false;
    const Ref<SceneTrigger> trigger = m_endPoint->GetInChildren<SceneTrigger>();
    const int id = trigger ? trigger->triggerID : 0;
    const Ref<KYO_Character06> kyo = KYO_Character06::Get();
    // With no Kyo in the scene nobody can be carrying the end, so it goes home.
    if (!kyo) return true;
    return !kyo->CheckPipelineComplete(id) && !(kyo->holdTinyObject && kyo->pickUpItemTriggerID == id);
}

// A fifth of the way across but half of the way down, which gives the pipe its bend. From (0, 10)
// to (10, 0) this point is (2, 5), and the second, measured back from the end, is (8, 5).
Vec3 DrawBezierPipeline::GetFirstControlPoint() const {
    const Vec3 start = m_startPoint->Position(), end = m_endPoint->Position();
    return {start.x + (end.x - start.x) / 5, start.y + (end.y - start.y) * 0.5f, start.z};
}

Vec3 DrawBezierPipeline::GetSecondControlPoint() const {
    const Vec3 start = m_startPoint->Position(), end = m_endPoint->Position();
    return {end.x + (start.x - end.x) / 5, end.y + (start.y - end.y) * 0.5f, start.z};
}

// Index i stands for the same child on each drawing: one already made is woken and moved, and one
// still lacking is instantiated and joins `content` as the next child.
Object& DrawBezierPipeline::GetChild(float t, int i) {
    const Vec3 start = m_startPoint->Position(), end = m_endPoint->Position();
    const Vec3 first = GetFirstControlPoint();
    const Vec3 point = type == BezierType::Three
                           ? BezierUtil::BezierCurve(start, first, GetSecondControlPoint(), end, t)
                           : BezierUtil::BezierCurve(start, first, end, t);
    const std::vector<Object*>& made = content->Children();
    if (i < int(made.size())) {
        Object& segment = *made[i];
        segment.SetActive(true);
        segment.SetPosition(point);
        // Turned back to none before CreateBezier measures its angle, so that the last drawing's
        // turn does not enter into it.
        segment.SetRotation(Vec3(0));
        return segment;
    }
    const Template& prefab = t == 0 || t >= 1 ? headPrefab : elementPrefab;
    Object& segment = prefab.InstantiateAt(point);
    segment.SetParent(content);
    return segment;
}

void DrawBezierPipeline::CreateBezier() {
    const Vec3 start = m_startPoint->Position(), end = m_endPoint->Position();
    float t = 0;
    for (int i = 0; i < kSegments; ++i, t += kSegmentStep) {
        Object& segment = GetChild(t, i);
        const float angle =
            type == BezierType::Three
                ? BezierUtil::GetAngle(start, GetFirstControlPoint(), GetSecondControlPoint(), end, t, segment)
                : BezierUtil::GetAngle(start, GetFirstControlPoint(), end, t, segment);
        // An angle of 30 becomes a turn of 60, and one of 90 leaves the segment unturned.
        segment.SetRotation({0, 0, 90 - angle});
    }
    const std::vector<Object*>& made = content->Children();
    // Children beyond the 34th are hidden, not destroyed.
    for (std::size_t i = kSegments; i < made.size(); ++i) made[i]->SetActive(false);
}

PipeMachineListener06::PipeMachineListener06() {
    OnAnimationStart({
        {"pulltheswitch", SoundAttached("KYOCheckPipeline")},
        {"on2", [this] { SwitchOn(); }},
    });
    OnAnimationComplete({
        {"pulltheswitch", ThenLoop("animation")},
        {"on2", ThenLoop("stayon")},
    });
}

void PipeMachineListener06::SwitchOn() {
    if (guidepost) guidepost->SetLocalScale({1, 1, -1});
    if (luchLight) luchLight->SetActive(true);
    // The guidepost and lamp above answer to whichever machine is switched on; the room's own
    // light answers only to the one with this id.
    if (m_Animation->globalID != Ship::Cast::kSwitchMachine) return;
    if (const Ref<Object> light = Find(kElectricRoomLight)) {
        if (const Ref<ClipPlayer> clip = light->Get<ClipPlayer>()) clip->SetEnabled(true);
    }
}
