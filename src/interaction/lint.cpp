/*
 * Looks up ids and paths in the scene and reports the ones that lead nowhere. The id checks share
 * `Expect`, which walks the object tree and, when that fails, asks `MayComeLater` whether a
 * template mentions the id. The animation and listener checks build on the skeleton check and go
 * on only if it found something.
 */
#include "interaction/lint.h"

#include <algorithm>

#include "core/game_controller.h"
#include "interaction/animation_state_listener.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "platform/content/content.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace {

using Keys = std::initializer_list<std::string_view>;

// Goes depth first: an object's own components, then its children, then the next object. If
// several components share the id, the first one met is returned.
template <class T>
Ref<T> Search(const std::vector<Object*>& objects, int T::*member, int id) {
    for (const Object* object : objects) {
        for (const Ref<T> component : object->GetAll<T>()) {
            if ((*component).*member == id) return component;
        }
        if (const Ref<T> found = Search(object->Children(), member, id)) return found;
    }
    return {};
}

/// Whether one of `keys` has that value anywhere in `data`.
bool Mentions(const Data& data, Keys keys, std::string_view value) {
    if (data.IsList()) {
        return std::ranges::any_of(data.Items(), [&](const Data& item) { return Mentions(item, keys, value); });
    }
    // A text directly in a list has no key, so it never counts as a mention.
    return data.IsMap() && std::ranges::any_of(data.Entries(), [&](const Data::Entry& entry) {
               // Nested data is searched whatever its own key is; the keys matter only where the
               // value is text.
               if (!entry.value.IsText()) return Mentions(entry.value, keys, value);
               return entry.value.Text() == value && std::ranges::count(keys, entry.key.Text()) > 0;
           });
}

bool MayComeLater(Keys keys, std::string_view value) {
    // Without a camera this is a template on its own, which may name anything in the scene that it will join.
    if (!Camera::Main()) return true;
    // Keys are compared by name alone, so the same value under a like-named key of some other
    // component also keeps the check quiet.
    return std::ranges::any_of(Content::All("templates"),
                               [&](const Data::Entry& entry) { return Mentions(entry.value, keys, value); });
}

template <class T>
Ref<T> Expect(int T::*member, int id, std::string_view what, Keys keys) {
    const Ref<T> found = Search(World::Get().Roots(), member, id);
    // Ids are compared as text: 12 becomes "12" and must equal the whole entry.
    if (!found && !MayComeLater(keys, std::to_string(id))) ReportFault("no {} has the id {}", what, id);
    return found;
}

}  // namespace

Ref<SkeletonAnimation> LintSkeleton(int objectID) {
    return Expect(&SkeletonAnimation::globalID, objectID, "skeleton", {"globalID", "id"});
}

void LintAnimation(int objectID, std::string_view animationName) {
    const Ref<SkeletonAnimation> skeleton = LintSkeleton(objectID);
    // An empty result needs no second report, because `LintSkeleton` has already dealt with it.
    if (skeleton && !skeleton->HasAnimation(animationName)) {
        ReportFault("the rig \"{}\" of object {} has no animation \"{}\"", skeleton->rig, objectID, animationName);
    }
}

void LintListener(int objectID) {
    const Ref<SkeletonAnimation> skeleton = LintSkeleton(objectID);
    if (skeleton && !skeleton->Sibling<AnimationStateListener>()) {
        ReportFault("object {} needs an AnimationStateListener for this", objectID);
    }
}

void LintTrigger(int triggerID) {
    Expect(&SceneTrigger::triggerID, triggerID, "trigger", {"triggerID", "SceneTrigger", "trigger", "id"});
}

void LintField(int fieldID) {
    Expect(&InteractiveFieldTest::ID, fieldID, "interactive field", {"ID", "field"});
}

void LintText(int textID) {
    if (!GameController::Get().HasContent(textID)) ReportFault("there is no {} among the texts", textID);
}

void LintPath(std::string_view path) {
    if (Find(path) || path.find("(Clone)") != path.npos) return;
    // Templates are searched for the last part only. In "A/B/C" the last slash is at 3, so the
    // name starts at 4 and is "C". Without a slash, `npos` + 1 wraps to 0 and the whole path is
    // the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (!MayComeLater({"name"}, name)) ReportFault("no object is at \"{}\"", path);
}
