/*
 * Spawns speech bubbles from a pool and keeps a table that maps a line's id to whether it is done.
 * Both forms of AddDialogue may end the newest line first, then take a bubble from SpawnBubble,
 * which registers its id, place it, and pass it to Show, which fills it and makes it the newest.
 * Callers poll the id until a completion call flips its entry. OnStart has to run before a line is
 * added, since it fetches the pool.
 */
#include "interface/dialogue_mgr.h"

#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "interaction/hover.h"
#include "interaction/skeleton_animation.h"
#include "interface/dialogue_controller.h"
#include "interface/speech.h"
#include "interface/subtitle_controller.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/scene/pool.h"
#include "platform/ui/canvas.h"

namespace {

using Type = DialogueController::Type;

/// How far a bubble stands from its speaker, on both axes.
constexpr float kBubbleDistance = 70;
constexpr int kWarmUpText = 1;

LocationType Corner(bool right, bool bottom) {
    if (bottom) return right ? LocationType::RightBottom : LocationType::LeftBottom;
    return right ? LocationType::RightTop : LocationType::LeftTop;
}

// A speaker at (0.2, 0.7) gets RightBottom. A point at exactly (0.5, 0.5) gets LeftBottom.
LocationType TowardTheMiddle(Vec2 viewPos) {
    return Corner(viewPos.x < 0.5f, viewPos.y >= 0.5f);
}

/// The two enumerations list the corners alike, but for `None`.
Type TypeOf(LocationType corner) {
    // RightBottom is 4 in one and 3 in the other. None would become -1, which is no corner, so it
    // has to be resolved before this call.
    return static_cast<Type>(static_cast<int>(corner) - 1);
}

}  // namespace

void DialogueMgr::OnStart() {
    m_Instance = this;
    m_Pool = Pool::Named(poolName);
}

void DialogueMgr::Lint() {
    Audio::Lint(clip);
}

int DialogueMgr::AddDialogue(int objectID, int dialogueID, const BubbleOptions& options) {
    const Ref<SkeletonAnimation> speaker = SceneController::Get().GetSkeletonAnimationByID(objectID);
    if (!speaker) return kNoLine;
    const bool sameSpeaker = m_CurDialogue && m_CurDialogue->followObjectID == objectID;
    // This must precede Show, which makes the new bubble the newest and would have it end itself.
    // Even with canSimu, a speaker's own newest line gives way to the next.
    if (!options.canSimu || sameSpeaker) SetCurDialogueComlete();

    DialogueController& bubble = SpawnBubble(options);
    bubble.followObjectID = objectID;
    const Vec3 point = *SpeakingPoint(objectID, options.boneName);
    HoverOver(bubble.Owner(), point);

    LocationType corner = options.locType;
    // None passes through the mirroring unchanged, so a corner picked by screen position below is
    // not flipped.
    if (options.checkFlip) corner = ProcessTypeByFlip(corner, speaker->flipX, speaker->flipY);
    if (corner == LocationType::None) corner = TowardTheMiddle(Camera::Main()->WorldToViewport(point));
    return Show(bubble, dialogueID, corner);
}

int DialogueMgr::AddDialogue(Vec3 viewPos, int dialogueID, const BubbleOptions& options) {
    if (!options.canSimu) SetCurDialogueComlete();
    DialogueController& bubble = SpawnBubble(options);
    // Subtracting a half puts the origin at the centre: a viewPos of (0.75, 0.5) lands a quarter
    // of the canvas to the right.
    bubble.Owner().SetLocalPosition({(Vec2(viewPos) - 0.5f) * Canvas::kSize, 0});
    return Show(bubble, dialogueID, TowardTheMiddle(viewPos));
}

DialogueController& DialogueMgr::SpawnBubble(const BubbleOptions& options) {
    Audio::PlayInterface(clip);
    DialogueController& bubble = *m_Pool->Spawn(dialoguePrefab).Get<DialogueController>();
    bubble.genID = GenID();
    bubble.boneName = options.boneName;
    bubble.fromDialogueID = options.fromDialogueID;
    bubble.changeTime = options.changeTime;
    bubble.needClick = options.needClick;
    // The completion calls ignore ids that are missing here, so without this entry the line could
    // not be marked done.
    m_dialogueDic[bubble.genID] = false;
    return bubble;
}

int DialogueMgr::Show(DialogueController& bubble, int dialogueID, LocationType corner) {
    bubble.offset = {DialogueController::Side(TypeOf(corner)) * kBubbleDistance, 0};
    bubble.SetContent(dialogueID, TypeOf(corner));
    // The caller has put the bubble on the point itself; RightTop moves it on by (70, 70).
    bubble.Owner().SetLocalPosition(bubble.Owner().LocalPosition() + bubble.offset);
    if (bubble.needClick) {
        m_NeedClickDialogue = bubble;
        // Longer texts hold the arrow back longer: a length of 20 gives 20 * 0.1 + 0.7 = 2.7
        // seconds.
        StartRoutine(SetDialogueAngle(TextLength(GameController::Get().GetContentByID(dialogueID)) * 0.1f + 0.7f));
    }
    m_CurDialogue = bubble;
    return bubble.genID;
}

Routine DialogueMgr::SetDialogueAngle(float waitTime) {
    co_await Seconds(waitTime);
    // The line may have been cut short, and its bubble given to one that closes by itself.
    if (m_NeedClickDialogue && m_NeedClickDialogue->needClick) m_NeedClickDialogue->SetAngle(true);
}

int DialogueMgr::AddSubtitle(int objectID, int dialogueID) {
    // The one subtitle is reused, so the line it held is marked done before its id is overwritten;
    // otherwise a caller polling that id would wait for ever.
    SetDialogueComleteByGenID(subtitle->genID, true);
    subtitle->genID = GenID();
    m_dialogueDic[subtitle->genID] = false;
    subtitle->SetContent(objectID, dialogueID, Label::Overflow::GrowHeight);
    return subtitle->genID;
}

bool DialogueMgr::DialogueCompleteByGenID(int genID) const {
    // The lookup inserts nothing, and an unknown id such as kNoLine reads as not done.
    const auto line = m_dialogueDic.find(genID);
    return line != m_dialogueDic.end() && line->second;
}

bool DialogueMgr::CurDialogueComplete() const {
    return !m_CurDialogue || DialogueCompleteByGenID(m_CurDialogue->genID);
}

void DialogueMgr::SetCurDialogueComlete() {
    if (!CurDialogueComplete()) SetDialogueComleteByGenID(m_CurDialogue->genID, true, m_CurDialogue->Owner());
}

void DialogueMgr::SetDialogueComleteByGenID(int genID, bool complete) {
    if (m_dialogueDic.contains(genID)) m_dialogueDic[genID] = complete;
}

void DialogueMgr::SetDialogueComleteByGenID(int genID, bool complete, Object& bubble) {
    // An unknown id leaves the bubble in place as well.
    if (!m_dialogueDic.contains(genID)) return;
    m_dialogueDic[genID] = complete;
    m_Pool->Despawn(bubble);
}

LocationType DialogueMgr::ProcessTypeByFlip(LocationType type, bool flipX, bool flipY) {
    if (type == LocationType::None) return type;
    const Vec2 side = DialogueController::Side(TypeOf(type));
    // Each flip inverts its own axis: LeftTop with flipX alone becomes RightTop, and with both
    // flips RightBottom.
    return Corner((side.x > 0) != flipX, (side.y < 0) != flipY);
}

void DialogueMgr::InitDialogue() {
    Object& bubble = m_Pool->Spawn(dialoguePrefab);
    // This bypasses SpawnBubble and Show, so no sound plays, no id is used up and the newest
    // bubble stays as it was.
    bubble.Get<DialogueController>()->SetContent(kWarmUpText, Type::LeftTop);
    m_Pool->Despawn(bubble);
}
