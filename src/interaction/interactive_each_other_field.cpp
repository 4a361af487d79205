#include "interaction/interactive_each_other_field.h"

#include <cmath>

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/ios_move_controller.h"
#include "interaction/body.h"
#include "platform/physics/shape.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"

namespace {

// Distances between prompts, in the world of the interface's camera.
constexpr float kCrowded = 0.32f;
constexpr float kSideBySide = 0.24f;
constexpr float kClear = 0.34f;

/// How high above the field's origin the anchor may be pushed.
constexpr float kHighestAnchor = 2;

bool IsUpright(const Character& hero) {
    return std::abs(SignedDegrees(hero.Owner().Rotation().z)) <= 1;
}

/// How far to go along one axis to be clear of something that is `apart` away along the other.
float Clearance(float apart) {
    return std::sqrt(kClear * kClear - apart * apart);
}

/// The middle of the other prompts that crowd this spot, if any do. One that is fading away is leaving room, not
/// taking it: the item whose prompt goes as Kyo steps off lies just below, and a prompt shoved down from it would sit
/// on that very item, and take the tap meant for it.
std::optional<Vec2> CrowdAround(Vec2 spot) {
    Vec2 sum{0};
    float count = 0;
    for (const Ref<UI_Interactive> prompt : UI_Interactive::Spawned()) {
        const Vec2 position = prompt->Position();
        if (prompt->IsEachOther() || !prompt->IsOnOffer() || glm::distance(position, spot) >= kCrowded) continue;
        sum += position;
        ++count;
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace

bool StandLevel(const Character& kyo, const Character& dd) {
    return std::abs(kyo.Position().y - dd.Position().y) <= 0.1f && IsUpright(kyo) && IsUpright(dd);
}

void InteractiveEachOtherField::OnCreate() {
    m_Instance = this;
    m_Anchor = Owner().Child("Anchor");
    m_CurAnchorPos = m_Anchor->LocalPosition();
}

void InteractiveEachOtherField::Lint() {
    if (!Owner().Child("Anchor")) ReportFault("there is no child \"Anchor\"");
    Art::Find(spriteName);
}

void InteractiveEachOtherField::OnDestroy() {
    m_Prompt.HideImmediately();
}

void InteractiveEachOtherField::OnTriggerEnter(Shape& other) {
    if (BodyOf(other).IsHero(kKyo)) m_TriggerEnter = true;
}

void InteractiveEachOtherField::OnTriggerExit(Shape& other) {
    if (!BodyOf(other).IsHero(kKyo)) return;
    m_TriggerEnter = false;
    DisableHint();
}

void InteractiveEachOtherField::JudgeVisible() {
    const SceneController& scene = SceneController::Get();
    const Ref<Character> kyo = scene.GetCharacterByID(kKyo);
    const Ref<Character> dd = scene.GetCharacterByID(kDD);
    if (lockTrigger || !m_TriggerEnter || !kyo || !dd) return;
    if (scene.curCharacter && scene.curCharacter != kyo) return;
    if (kyo->specialState || dd->specialState || !StandLevel(*kyo, *dd)) return;
    JudgePos();
    EnableHint();
}

void InteractiveEachOtherField::EnableHint() {
    if (m_Prompt.IsShown()) return;
    m_Prompt.Show(
        interactivePrefab, *this,
        {.button = UI_Interactive::Button::C, .spriteName = spriteName, .target = m_Anchor, .judgePos = judgePos});
}

void InteractiveEachOtherField::CompleteHint() {
    lockTrigger = false;
    if (!IOSMoveController::Get()->IsMoving()) JudgeVisible();
}

void InteractiveEachOtherField::JudgePos() {
    m_Anchor->SetLocalPosition(m_CurAnchorPos);
    const Ref<Camera> world = Camera::Main();
    const Ref<Camera> ui = Camera::ForLayer(Layer("UI"));
    if (!world || !ui) return;

    const Vec3 rest = m_Anchor->Position();
    const Vec2 spot = ui->ScreenToPlane(world->WorldToScreen(rest), 0);
    const std::optional<Vec2> crowd = CrowdAround(spot);
    if (!crowd) return;

    const auto moveTo = [&](float x, float y) {
        m_Anchor->SetPosition(world->ScreenToPlane(ui->WorldToScreen({x, y, 0}), rest.z));
    };
    const Vec2 apart = spot - *crowd;
    if (std::abs(apart.y) < kSideBySide) {
        moveTo(spot.x, crowd->y + Clearance(apart.x));
    } else {
        moveTo(crowd->x - Clearance(apart.y), spot.y);
    }
    if (m_Anchor->LocalPosition().y > kHighestAnchor) moveTo(spot.x, crowd->y - Clearance(apart.x));
    m_Anchor->SetLocalZ(0);
}

void InteractiveEachOtherField::CloseHint() {
    DisableHint(true);
    m_TriggerEnter = false;
    Sibling<BoxShape>()->SetEnabled(false);
}

void InteractiveEachOtherField::EnableEachOther() {
    Sibling<BoxShape>()->SetEnabled(true);
}
