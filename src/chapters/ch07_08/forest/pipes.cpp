#include "chapters/ch07_08/forest/pipes.h"

#include <cmath>

#include "core/bezier_util.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"

namespace {

/// The first piece is drawn over the machine, and each piece over the one before.
constexpr int kFirstPieceOrder = 22;

}  // namespace

Vec3 DrawBezierTube::GetFirstControlPoint() const {
    if (firstControlPoint) return firstControlPoint->Position();
    const Vec3 start = m_startPoint->Position();
    return start + Vec3((m_endPoint->Position().x - start.x) / 3, 0, 0);
}

Vec3 DrawBezierTube::GetSecondControlPoint() const {
    if (secondControlPoint) return secondControlPoint->Position();
    const Vec3 start = m_startPoint->Position();
    const Vec3 end = m_endPoint->Position();
    // The tube leaves its end the way the end is turned, and bends as far as the two ends are apart in height.
    const float turn = m_endPoint->Rotation().z * 3.14f / 180;
    const float rise = std::abs(end.y - start.y);
    return {end.x - rise * std::sin(turn), end.y + std::abs(rise * std::cos(turn)), start.z};
}

Object& DrawBezierTube::GetChild(float t, int i) {
    const Vec3 point = BezierUtil::BezierCurve(m_startPoint->Position(), GetFirstControlPoint(),
                                               GetSecondControlPoint(), m_endPoint->Position(), t);
    if (std::ssize(content->Children()) > i) {
        Object& piece = *content->Children()[i];
        piece.SetActive(true);
        piece.SetPosition(point);
        piece.SetRotation(Vec3(0));
        return piece;
    }
    Object& piece = elementPrefab.InstantiateAt(point);
    piece.SetRotation(Vec3(0));
    return piece;
}

void DrawBezierTube::Step() {
    // The tube is drawn again only when something that shapes it has moved; and after a drawing that made pieces,
    // since a new piece settles under its holder only when it is laid again.
    const auto pose = [](const Ref<Object>& object) { return object ? object->WorldPose() : Pose(); };
    const Drawn now{pose(m_startPoint), pose(m_endPoint), pose(firstControlPoint), pose(secondControlPoint),
                    pose(content)};
    if (m_Drawn == now) return;
    const bool madeAll = std::ssize(content->Children()) >= kPieces;
    CreateBezier();
    m_Drawn = madeAll ? std::optional(now) : std::nullopt;
}

void DrawBezierTube::CreateBezier() {
    for (int i = 0; i < kPieces; ++i) {
        const float t = 0.05f * float(i);
        Object& piece = GetChild(t, i);
        piece.SetParent(content);
        const float angle = BezierUtil::GetAngle(m_startPoint->Position(), GetFirstControlPoint(),
                                                 GetSecondControlPoint(), m_endPoint->Position(), t, piece);
        piece.SetRotation({0, 0, 180 - angle});
        if (const Ref<Sprite> sprite = piece.Get<Sprite>()) sprite->sortingOrder = i + kFirstPieceOrder;
    }
    const std::vector<Object*>& pieces = content->Children();
    for (std::size_t i = kPieces; i < pieces.size(); ++i) pieces[i]->SetActive(false);
}

PipeMachineAnimationStateListener::PipeMachineAnimationStateListener() {
    OnAnimationStart({
        {"pulltheswitch", SoundHere("KYOCheckPipeline")},
    });
    OnAnimationComplete({
        {"pulltheswitch", ThenLoop("animation")},
        {"on2", ThenLoop("stayon")},
        {"light_on_left",
         [this] {
             constexpr float kSunDelay = 2;
             After(kSunDelay, [this] { CastLight(); });
         }},
    });
}

void PipeMachineAnimationStateListener::CastLight() {
    lightAni->Owner().SetActive(true);
    Audio::Play("KYOSunning", SceneController::Get().curCharacter->Position());
}
