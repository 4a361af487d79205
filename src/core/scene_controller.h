#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "core/registry.h"
#include "platform/scene/service.h"

class Character;
class InteractiveFieldTest;
class JumpFieldTest;
class SceneTrigger;
class SkeletonAnimation;

/// How the story reaches the scene: its skeletons, heroes, triggers and fields by id, and the tasks done so far.
/// It also keeps the few values that outlast a scene. An unknown id finds nothing and does nothing.
class SceneController : public Service {
public:
    static SceneController& Get() { return Use<SceneController>(); }

    /// The hero under the player's control.
    Ref<Character> curCharacter;
    bool canChangeCharacter = false;
    /// A task was completed since the player left the menus, so there is no checkpoint to resume from any more.
    bool startGame = false;
    int sceneID = 0;
    /// Where the relay scene leads.
    std::string jumpToSceneName;
    /// The field whose E prompt is being pressed.
    int interactiveID = kNoField;
    /// New sounds are heard as indoors.
    bool inTheRoom = false;
    /// In the finale, the player chose Jamie's human form.
    bool selectHuman = false;
    int soundSection = 0;

    /// The player's language. The first time there is none, the system's is taken and stored.
    Language language();
    void SetLanguage(Language language);
    /// The language's number, or −1 while nothing has read or set it in this run.
    int GetLanguageFiled() const { return m_Language ? static_cast<int>(*m_Language) : -1; }

    /// Returns whether that changed anything.
    bool SetTaskComplete(int taskID, bool complete = true);
    bool GetTaskComplete(int taskID) const;

    void AddAnimationDic(SkeletonAnimation& ani);
    void RemoveAnimationDic(int objectID) { m_AnimationDic.Remove(objectID); }
    Ref<SkeletonAnimation> GetSkeletonAnimationByID(int objectID) const { return m_AnimationDic.Find(objectID); }
    /// Also shows the object if it was hidden. Without `forcePlay`, an animation that is already playing carries on.
    void PlayAnimation(int objectID, std::string_view animationName, bool loop = false, bool forcePlay = true,
                       float timeScale = 1, int trackIndex = 0);
    void StopAnimation(int objectID);
    /// Whether the skeleton has finished with that animation, or moved on from it. It needs a listener to tell.
    bool CompleteAnimation(int objectID, std::string_view animationName) const;
    /// Whether the skeleton is playing nothing.
    bool DefaultAnimation(int objectID) const;

    void AddCharacterDic(int objectID, Character& cha);
    Ref<Character> GetCharacterByID(int objectID) const { return m_CharacterDic.Find(objectID); }
    /// The object id of the hero under control, or 0 while there is none.
    int CurCharacterID() const;

    void AddTriggerByID(SceneTrigger& trigger);
    void RemoveTriggerByID(int triggerID) { m_TriggerDic.Remove(triggerID); }
    void SetTriggerByID(int triggerID, bool open);
    /// A closed trigger is not found.
    Ref<SceneTrigger> GetTriggerByID(int triggerID) const;
    /// Whether the trigger is open and has that skeleton's body inside.
    bool TriggerHolds(int triggerID, int objectID) const;

    void AddInteractiveFieldByID(int id, InteractiveFieldTest& field);
    void RemoveInteractiveFieldByID(int id) { m_InteractiveFieldDic.Remove(id); }
    /// Open or closed.
    Ref<InteractiveFieldTest> GetInteractiveFieldByID(int id) const { return m_InteractiveFieldDic.Find(id); }
    void SetInteractiveFieldByID(int id, bool open);
    const Registry<InteractiveFieldTest>& GetInteractiveFieldDic() const { return m_InteractiveFieldDic; }
    /// Whether the E press may be meant for one of these fields. One that came from no prompt may be meant for any.
    bool JudgeInteractiveByID(const std::vector<int>& ids) const;

    void AddJumpFieldByID(int id, JumpFieldTest& field);
    void SetJumpFieldByID(int id, bool open);
    /// The first field in which that hero may jump with that facing.
    Ref<JumpFieldTest> IntheJumpField(int characterID, bool flip) const;

    /// Forgets the scene: the registries, the tasks and the pressed field.
    void Clear();
    /// Unlocks the chapter list up to that entry. It never locks any, and leaves saving to the caller.
    void UpdateCompleteScene(int index);

private:
    void OnSceneEnded() override { Clear(); }
    void Speak(Language language);

    std::vector<int> m_TaskCompleteList;
    Registry<SkeletonAnimation> m_AnimationDic;
    Registry<Character> m_CharacterDic;
    Registry<SceneTrigger> m_TriggerDic;
    Registry<InteractiveFieldTest> m_InteractiveFieldDic;
    Registry<JumpFieldTest> m_JumpFieldDic;
    std::optional<Language> m_Language;
};
