/*
 * Runs the tapping contest as one energy value that Step drains and OnClick raises until it
 * reaches either limit. StartQte begins a round, and OpenUI and CloseUI handle only the look, so
 * the result survives the closing.
 */
#include "chapters/ch04/touch_screen.h"

#include "platform/ui/tween.h"

namespace {

constexpr float kStartEnergy = 5;
constexpr float kDrainPerSecond = 0.9f;
constexpr float kPerTap = 0.3f;
constexpr float kLost = 2;
constexpr float kWon = 8;
constexpr float kHideSeconds = 0.5f;

}  // namespace

void UI_TouchScreenController::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance = nullptr;
}

void UI_TouchScreenController::StartQte() {
    m_QTEEnergy = kStartEnergy;
    m_StartQTE = true;
    ShowEnergy();
}

void UI_TouchScreenController::OnClick() {
    if (m_StartQTE) m_QTEEnergy += kPerTap;
}

void UI_TouchScreenController::Step() {
    if (!m_StartQTE) return;
    // Without taps, 5 falls to 2 in about 3.3 seconds. Three taps a second (3 × 0.3 = 0.9) merely
    // hold the level, so winning takes a faster pace.
    m_QTEEnergy -= kDrainPerSecond * Time::Delta();
    if (m_QTEEnergy <= kLost) {
        m_QTESuccess = m_StartQTE = false;
    } else if (m_QTEEnergy >= kWon) {
        m_QTESuccess = true;
        m_StartQTE = false;
    }
    ShowEnergy();
}

void UI_TouchScreenController::ShowEnergy() {
    // Maps the range from lost to won onto 0 to 1: the starting energy gives (5 - 2) / (8 - 2) =
    // 0.5.
    innerCircle->SetLocalScale(Vec3((m_QTEEnergy - kLost) / (kWon - kLost)));
}

void UI_TouchScreenController::OpenUI() {
    // A close still under way would hide it again.
    StopRoutines();
    Owner().SetLocalScale(Vec3(1));
    Owner().SetActive(true);
    icon->SetActive(true);
    Sibling<AlphaTween>()->Play(0, 1);
}

void UI_TouchScreenController::CloseUI() {
    if (m_QTESuccess) {
        Sibling<ScaleTween>()->Play(Vec3(1), {1.4f, 1.4f, 1});
        innerCircle->Get<ScaleTween>()->Play(Vec3(1), {0.5f, 0.5f, 1});
    } else {
        Sibling<ScaleTween>()->Play(Vec3(1), {0.5f, 0.5f, 1});
    }
    Sibling<AlphaTween>()->Play(1, 0);
    icon->SetActive(false);
    // The object stays active for half a second so that the tweens can be seen.
    StartRoutine(DisableUI());
}

Routine UI_TouchScreenController::DisableUI() {
    co_await Seconds(kHideSeconds);
    Owner().SetActive(false);
}
