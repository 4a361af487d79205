/*
 * Keeps the scene's skeletons, heroes, triggers and fields in registries by integer id and carries
 * out requests that name only the id. A request looks the object up, gives up quietly if nothing
 * is found, and otherwise acts on the object or its owner, so objects must be added before a
 * request names them. The language follows its own path: it is settled on first reading, cached,
 * and handed to the fonts. Ending a scene empties the registries and the task list but leaves the
 * language alone.
 */
#include "core/scene_controller.h"

#include "core/language_lines.h"
#include "heroes/character.h"
#include "interaction/animation_state_listener.h"
#include "interaction/interactive_field_test.h"
#include "interaction/jump_field_test.h"
#include "interaction/scene_trigger.h"
#include "platform/host/host.h"
#include "platform/render/font.h"
#include "platform/scene/log.h"
#include "platform/storage/prefs.h"

namespace {

// System languages without a case of their own fall back to English.
Language LanguageFor(SystemLanguage system) {
    switch (system) {
        case SystemLanguage::ChineseSimplified: return Language::chinese;
        case SystemLanguage::ChineseTraditional: return Language::traditionalchinese;
        case SystemLanguage::French: return Language::french;
        case SystemLanguage::German: return Language::german;
        case SystemLanguage::Japanese: return Language::japanese;
        case SystemLanguage::Korean: return Language::korean;
        case SystemLanguage::Portuguese: return Language::portuguese;
        case SystemLanguage::Russian: return Language::russian;
        case SystemLanguage::Spanish: return Language::spanish;
        default: return Language::english;
    }
}

// Opening or closing means activating the object that owns the component. The null test is what
// makes an unknown id harmless.
template <class T>
void SetOpen(Ref<T> item, bool open) {
    if (item) item->Owner().SetActive(open);
}

}  // namespace

// A settled language is cached in `m_Language`. The undecided value is returned without being
// cached, so the next call reads the preferences again and `GetLanguageFiled` still gives −1.
Language SceneController::language() {
    if (m_Language) return *m_Language;
    const Prefs& prefs = Use<Prefs>();
    // The default of −1 fails the range test below, so a missing entry takes the same path as an
    // unusable number.
    const int stored = prefs.GetInt(PrefKey::kLanguage, -1);
    if (prefs.Has(PrefKey::kLanguage) && stored == static_cast<int>(kUndecidedLanguage)) return kUndecidedLanguage;
    // Any other number that is not a language is as good as none.
    if (stored >= 0 && stored < kLanguageCount) {
        // The number came from the preferences, so it is only adopted; `SetLanguage` would write
        // it back for nothing.
        Speak(static_cast<Language>(stored));
    } else {
        SetLanguage(LanguageFor(Use<Host>().Language()));
    }
    return *m_Language;
}

void SceneController::SetLanguage(Language language) {
    Speak(language);
    Use<Prefs>().SetInt(PrefKey::kLanguage, static_cast<int>(language));
    Use<Prefs>().Save();
}

// Changes to `m_Language` go through here, so that the fonts' script cannot fall out of step with
// it.
void SceneController::Speak(Language language) {
    m_Language = language;
    Use<Fonts>().script = ScriptOf(language);
}

// The comparison keeps each id in the list at most once: completing task 7 twice returns true,
// then false.
bool SceneController::SetTaskComplete(int taskID, bool complete) {
    if (GetTaskComplete(taskID) == complete) return false;
    if (complete) {
        m_TaskCompleteList.push_back(taskID);
    } else {
        std::erase(m_TaskCompleteList, taskID);
    }
    return true;
}

bool SceneController::GetTaskComplete(int taskID) const {
    return std::ranges::count(m_TaskCompleteList, taskID) > 0;
}

// An id of 0 marks a skeleton that is not to be registered, and it is passed over without a
// warning. When another id is refused, the entry already held is looked up so that the log can
// name both objects.
void SceneController::AddAnimationDic(SkeletonAnimation& ani) {
    if (ani.globalID == 0 || m_AnimationDic.Add(ani.globalID, ani)) return;
    Log::Warning("You have already sign an animation which ID = {} name = {}, held by {}", ani.globalID,
                 ani.Owner().Name(), m_AnimationDic.Find(ani.globalID)->Owner().Name());
}

void SceneController::PlayAnimation(int objectID, std::string_view animationName, bool loop, bool forcePlay,
                                    float timeScale, int trackIndex) {
    const Ref<SkeletonAnimation> skeleton = m_AnimationDic.Find(objectID);
    if (!skeleton) return;
    // The name may be a view of the listener's record, which the handlers can change.
    const std::string name(animationName);
    AnimationState& state = skeleton->State();

    if (!skeleton->Owner().IsActive()) {
        // Posed before it shows, so that it does not flash up as it was left.
        state.SetAnimation(trackIndex, name, loop);
        // A step of zero time applies the new pose without advancing it.
        state.Update(0);
        skeleton->Owner().SetActive(true);
    }
    // The time scale belongs to the whole state, not to `trackIndex`, and it changes even when the
    // animation is left to carry on.
    state.timeScale = timeScale;
    // An animation that carries on keeps its old looping too, since `loop` is only handed over
    // here. After the block above the name already matches, so it is set a second time only with
    // `forcePlay`.
    if (forcePlay || state.Current(trackIndex) != name) state.SetAnimation(trackIndex, name, loop);
    // Whatever the track, this is recorded as track 0's, which is what `CompleteAnimation` goes by.
    if (skeleton->stateListener) skeleton->stateListener->RecordState(name);
}

// Shows a hidden object too, and clears track 0 only. The empty record makes `CompleteAnimation`
// answer false afterwards, whatever name it is asked about.
void SceneController::StopAnimation(int objectID) {
    const Ref<SkeletonAnimation> skeleton = m_AnimationDic.Find(objectID);
    if (!skeleton) return;
    skeleton->Owner().SetActive(true);
    skeleton->State().ClearTrack(0);
    if (skeleton->stateListener) skeleton->stateListener->RecordState("");
}

// With "walk" as the listener's `curState`, asking about "walk" gives true only once track 0 is
// empty, while asking about "idle" gives true at once. An empty record gives false.
bool SceneController::CompleteAnimation(int objectID, std::string_view animationName) const {
    const Ref<SkeletonAnimation> skeleton = m_AnimationDic.Find(objectID);
    if (!skeleton || !skeleton->stateListener) return false;
    const std::string& current = skeleton->stateListener->curState;
    return !current.empty() && (skeleton->State().IsEmpty(0) || current != animationName);
}

// False can also mean that the id is unknown, so it does not prove that something is playing.
bool SceneController::DefaultAnimation(int objectID) const {
    const Ref<SkeletonAnimation> skeleton = m_AnimationDic.Find(objectID);
    return skeleton && skeleton->State().IsEmpty(0);
}

void SceneController::AddCharacterDic(int objectID, Character& cha) {
    if (!m_CharacterDic.Add(objectID, cha)) Log::Warning("You have already sign a character which ID = {}", objectID);
}

int SceneController::CurCharacterID() const {
    return curCharacter ? curCharacter->ID() : 0;
}

void SceneController::AddTriggerByID(SceneTrigger& trigger) {
    if (m_TriggerDic.Add(trigger.triggerID, trigger)) return;
    Log::Warning("You have already sign a trigger which ID = {} triggerName = {}", trigger.triggerID,
                 trigger.Owner().Name());
}

// Looks in the registry itself, because `GetTriggerByID` hides closed triggers and one could then
// never be opened again.
void SceneController::SetTriggerByID(int triggerID, bool open) {
    SetOpen(m_TriggerDic.Find(triggerID), open);
}

Ref<SceneTrigger> SceneController::GetTriggerByID(int triggerID) const {
    const Ref<SceneTrigger> trigger = m_TriggerDic.Find(triggerID);
    return trigger && trigger->Owner().IsActive() ? trigger : nullptr;
}

// Going through `GetTriggerByID` means that a closed trigger holds nothing.
bool SceneController::TriggerHolds(int triggerID, int objectID) const {
    const Ref<SceneTrigger> trigger = GetTriggerByID(triggerID);
    return trigger && trigger->GetConnetObjectByID(objectID);
}

void SceneController::AddInteractiveFieldByID(int id, InteractiveFieldTest& field) {
    if (!m_InteractiveFieldDic.Add(id, field)) Log::Info("There is already have interactivefield id = {}", id);
}

void SceneController::SetInteractiveFieldByID(int id, bool open) {
    SetOpen(m_InteractiveFieldDic.Find(id), open);
}

// With field 5 pressed, {3, 5} passes and {3} does not. With no field pressed even an empty list
// passes.
bool SceneController::JudgeInteractiveByID(const std::vector<int>& ids) const {
    return interactiveID == kNoField || std::ranges::count(ids, interactiveID) > 0;
}

void SceneController::AddJumpFieldByID(int id, JumpFieldTest& field) {
    if (!m_JumpFieldDic.Add(id, field)) Log::Info("There is already have jumpfield id = {}", id);
}

void SceneController::SetJumpFieldByID(int id, bool open) {
    SetOpen(m_JumpFieldDic.Find(id), open);
}

// Entries may be null references, so each is tested before use. Which field comes first depends on
// the registry's order.
Ref<JumpFieldTest> SceneController::IntheJumpField(int characterID, bool flip) const {
    for (const auto& [id, field] : m_JumpFieldDic) {
        if (field && field->flip == flip && field->chaDic.contains(characterID)) return field;
    }
    return {};
}

// Also runs when a scene ends, through `OnSceneEnded`. The public values other than
// `interactiveID`, such as `jumpToSceneName`, are kept.
void SceneController::Clear() {
    m_TaskCompleteList.clear();
    m_AnimationDic.Clear();
    m_CharacterDic.Clear();
    m_TriggerDic.Clear();
    m_InteractiveFieldDic.Clear();
    m_JumpFieldDic.Clear();
    interactiveID = kNoField;
}

void SceneController::UpdateCompleteScene(int index) {
    Prefs& prefs = Use<Prefs>();
    // With 5 stored, an index of 3 leaves 5. With nothing stored, the default makes both sides 3
    // and 3 is written.
    prefs.SetInt(PrefKey::kCompleteScene, std::max(index, prefs.GetInt(PrefKey::kCompleteScene, index)));
}
