#include "interface/dialogue_controller.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/localization.h"
#include "interaction/hover.h"
#include "interface/dialogue_mgr.h"
#include "interface/speech.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

constexpr float kSecondsPerLetter = 0.05f;
constexpr float kWidestText = 500;
/// How much larger than its text the border is, and where in it the text begins.
constexpr Vec2 kPadding{66, 28};
constexpr Vec2 kTextInset{33, -17};
constexpr float kFollowTime = 0.1f;
constexpr Vec2 kArrowGap{20, 0};
/// How far a bubble keeps from the screen's edges, and how much of its border stays on either side of the tail.
constexpr float kScreenMargin = 12;
constexpr float kTailRoom = 40;

/// By type: the border's corner that faces the speaker.
constexpr Pivot kPivots[] = {Pivot::BottomRight, Pivot::BottomLeft, Pivot::TopRight, Pivot::TopLeft};

}  // namespace

Vec2 DialogueController::Side(Type type) {
    return 1.f - 2.f * Fractions(kPivots[static_cast<int>(type)]);
}

void DialogueController::OnCreate() {
    tweenScale = Sibling<ScaleTween>();
    borderV = border->Size();
    angleV = angle->LocalPosition();
    anchorV = anchor->LocalPosition();
}

void DialogueController::SetContent(int contentID, Type type) {
    m_CurrentVelocity = Vec3(0);
    m_InitPos = false;
    _contentID = contentID;
    const std::string& text = GameController::Get().GetContentByID(contentID);
    waitTime = ReadingTime(text, kSecondsPerLetter);

    // The bubble comes from a pool, with the last line's text and arrow still in it.
    nextAngle->Owner().SetActive(false);
    anchor->SetActive(!text.empty());
    if (text.empty()) return StartRoutine(DestroyDialogue());

    const std::string earlier = fromDialogueID != 0 ? GameController::Get().GetContentByID(fromDialogueID) : "";
    m_Change = !earlier.empty() && changeTime > 0;
    if (m_Change) m_BorderFrom = Fit(earlier);
    m_BorderTo = Fit(text);
    if (m_Change) m_ChangeVectorPS = (m_BorderFrom - m_BorderTo) / changeTime;
    border->size = m_Change ? m_BorderFrom : m_BorderTo;

    m_Type = type;
    LayOutCorner();
    contentLbl->Sibling<Typewriter>()->Restart();
    if (fromDialogueID == 0) tweenScale->Restart();
}

Vec2 DialogueController::Fit(const std::string& text) {
    contentLbl->overflow = Label::Overflow::Grow;
    contentLbl->text = text;
    if (contentLbl->Size().x > kWidestText) {
        contentLbl->overflow = Label::Overflow::GrowHeight;
        contentLbl->size.x = kWidestText;
        if (const Ref<LocalizeProcess> breaks = contentLbl->Sibling<LocalizeProcess>()) breaks->Process(kWidestText);
    }
    return glm::trunc(contentLbl->Size()) + kPadding;
}

void DialogueController::LayOutCorner() {
    const Vec2 mirror = Side(m_Type) * Side(Type::LeftTop);
    border->pivot = kPivots[static_cast<int>(m_Type)];

    // The tail keeps its share of the border, and the rest moves over so that its tip stays put.
    const Vec2 tail = Vec2(angleV) * mirror * border->size / borderV;
    angle->SetLocalScale({mirror, 1});
    angle->SetLocalPosition({tail, 0});
    anchor->SetLocalPosition({Vec2(anchorV + angleV) * mirror - tail, 0});
    PlaceLabel();
}

void DialogueController::PlaceLabel() {
    const Vec2 borderAt = border->Owner().LocalPosition();
    contentLbl->Owner().SetLocalPosition({borderAt + border->Bounds().PointAt({0, 1}) + kTextInset, 0});
}

void DialogueController::KeepOnScreen() {
    // Canvas units, as the bubble stands once it has popped up to its full size.
    const Vec2 body = anchor->LocalPosition();
    const Rect shape = border->Bounds().Moved(Vec2(Owner().LocalPosition()) + body);
    const Rect room = Canvas::Visible().Grown(-kScreenMargin);
    const auto inside = [](float low, float high, float least, float most) {
        if (high - low > most - least) return least - low;
        return low < least ? least - low : high > most ? most - high : 0.f;
    };
    const Vec2 wanted{inside(shape.min.x, shape.max.x, room.min.x, room.max.x),
                      inside(shape.min.y, shape.max.y, room.min.y, room.max.y)};

    // The border slides along its side of the speaker while the tail still points at him; if that is not enough, the
    // whole bubble moves.
    const float tail = angle->LocalPosition().x;
    const Rect unmoved = border->Bounds();
    const float slide = std::clamp(wanted.x, std::min(0.f, tail + kTailRoom - unmoved.max.x),
                                   std::max(0.f, tail - kTailRoom - unmoved.min.x));
    border->Owner().SetLocalPosition({slide, 0, 0});
    PlaceLabel();
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(wanted.x - slide, wanted.y, 0));
}

void DialogueController::Complete() {
    if (!needClick) StartRoutine(DestroyDialogue());
}

Routine DialogueController::DestroyDialogue() {
    co_await Seconds(waitTime);
    DialogueMgr::Get()->SetDialogueComleteByGenID(genID, true, Owner());
}

void DialogueController::SetAngle(bool enable) {
    if (enable) {
        const std::vector<Vec2> edges = contentLbl->CharacterEdges();
        m_OriginPosition = edges.empty() ? Vec3(0) : Vec3((edges.end()[-2] + edges.back()) / 2.f + kArrowGap, 0);
        m_CurTime = 0;
        nextAngle->Owner().SetLocalPosition(m_OriginPosition);
    }
    nextAngle->Owner().SetActive(enable);
    canClick = IsEnabled();
}

void DialogueController::Step() {
    if (m_Change) Morph();
    if (nextAngle->Owner().IsActive()) BobArrow();
}

void DialogueController::Morph() {
    border->size -= glm::trunc(m_ChangeVectorPS * Time::Delta());
    if (border->size.x - m_BorderTo.x < 1) {
        border->size = m_BorderTo;
        m_Change = false;
    }
    PlaceLabel();
}

void DialogueController::Follow() {
    if (followObjectID == kFollowsNobody) return;
    const std::optional<Vec3> point = SpeakingPoint(followObjectID, boneName);
    if (!point) return;
    targetWorldPosition = m_InitPos ? SmoothDamp(targetWorldPosition, *point, m_CurrentVelocity, kFollowTime) : *point;
    m_InitPos = true;
    HoverOver(Owner(), targetWorldPosition, offset);
}

void DialogueController::BobArrow() {
    nextAngle->Owner().SetLocalPosition(m_OriginPosition + Vec3(0, angelCurve.Evaluate(m_CurTime), 0));
    m_CurTime += Time::Delta();
    if (m_CurTime > angelCurve.Duration()) m_CurTime = 0;
}

void DialogueAngleFollow::OnCreate() {
    anchorV = angle->LocalPosition();
    borderV = border->Size();
}

void DialogueAngleFollow::Step() {
    angle->SetLocalPosition({border->Size() * Vec2(anchorV) / borderV, 0});
}
