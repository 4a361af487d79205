#pragma once

#include <string>
#include <unordered_map>

#include "platform/content/template.h"
#include "platform/scene/component.h"

class DialogueController;
class Pool;
class SubtitleController;

/// Where the caller wants a bubble, seen from its speaker. With `None` it leans toward the middle of the screen.
enum class LocationType { None, LeftTop, RightTop, LeftBottom, RightBottom };

/// How a line differs from a plain one: `AddDialogue(kJamie, 30012, {.boneName = "bone5", .canSimu = true})`.
struct BubbleOptions {
    /// The line stays until the player presses E.
    bool needClick = false;
    /// An earlier line whose size the bubble shrinks from, over `changeTime`, in place of popping in.
    int fromDialogueID = 0;
    float changeTime = 0;
    std::string boneName;
    /// The line may stand beside another speaker's.
    bool canSimu = false;
    LocationType locType = LocationType::None;
    /// The corner is mirrored with the speaker.
    bool checkFlip = false;
    RECORD(needClick, fromDialogueID, changeTime, boneName, canSimu, locType, checkFlip)
};

/// Shows the scene's speech bubbles and subtitles. Every line gets an id, which its caller polls until it is done.
class DialogueMgr : public Component {
public:
    /// The id of a line that was not shown. It is never done.
    static constexpr int kNoLine = -1;

    std::string poolName;
    Template dialoguePrefab;
    Ref<SubtitleController> subtitle;
    /// The sound of a bubble appearing.
    std::string clip;
    SETTINGS(Component, poolName, dialoguePrefab, subtitle, clip)

    /// Empty until the scene's manager has started.
    static Ref<DialogueMgr> Get() { return m_Instance; }

    /// A bubble that follows the skeleton registered under `objectID`; `kNoLine` if there is none.
    int AddDialogue(int objectID, int dialogueID, const BubbleOptions& options = {});
    /// A bubble at a fixed point, in fractions of the screen.
    int AddDialogue(Vec3 viewPos, int dialogueID, const BubbleOptions& options = {});
    int AddSubtitle(int objectID, int dialogueID);

    bool DialogueCompleteByGenID(int genID) const;
    /// Whether the newest bubble, if any, is done.
    bool CurDialogueComplete() const;
    /// Ends the newest bubble at once.
    void SetCurDialogueComlete();
    void SetDialogueComleteByGenID(int genID, bool complete);
    /// Also takes the line's bubble away.
    void SetDialogueComleteByGenID(int genID, bool complete, Object& bubble);

    Ref<DialogueController> GetCurDialogue() const { return m_CurDialogue; }
    Ref<DialogueController> GetNeedClickDialogue() const { return m_NeedClickDialogue; }
    void SetNeedClickDialogue(Ref<DialogueController> bubble) { m_NeedClickDialogue = bubble; }

    static LocationType ProcessTypeByFlip(LocationType type, bool flipX, bool flipY);
    /// Lays out one bubble unseen, so that the first real line does not pay for opening the fonts.
    void InitDialogue();
    int GenID() { return ++curID; }

    void Lint() override;

private:
    void OnStart() override;

    DialogueController& SpawnBubble(const BubbleOptions& options);
    int Show(DialogueController& bubble, int dialogueID, LocationType corner);
    Routine SetDialogueAngle(float waitTime);

    static inline Ref<DialogueMgr> m_Instance;
    Ref<Pool> m_Pool;
    Ref<DialogueController> m_NeedClickDialogue;
    Ref<DialogueController> m_CurDialogue;
    /// Whether each line so far is done.
    std::unordered_map<int, bool> m_dialogueDic;
    int curID = 0;
};
