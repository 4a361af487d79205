/*
 * Turns a trigger id into a finished row for a hero's carrying table. LooseItem looks the id up in
 * a fixed table, joins what it finds with the caller's grip and callback, and returns the row.
 * Both heroes' rows draw on the same table, so a thing sounds and lies the same whoever carries
 * it.
 */
#include "chapters/ch03/lab_items.h"

#include <map>

#include "chapters/ch03/lab_ids.h"
#include "platform/scene/fault.h"
#include "platform/scene/object.h"

namespace Lab {

namespace {

// The defaults suit the yard: the row for kJamieHead gives only field 221 and depth -1.295, and
// takes its sounds and the Part3 parent from here.
struct LooseThing {
    int field = 0;
    const char* pickUpSound = "pickuplittleitem";
    const char* putDownParent = "Scene_03/DynamicObjects/Part3";
    float putDownZ = 0;
    const char* putDownSound = "kyo_putdown_photoframe";
};

constexpr const char* kLab = "Scene_03/DynamicObjects/Part2";

// Each thing has a depth of its own, from -1.295 to -1.267, so two put down on the same spot do
// not share a plane.
const std::map<int, LooseThing>& LooseThings() {
    static const std::map<int, LooseThing> kThings{
        {Zone::kLabItem, {Field::kLabItem, "kyo_pickup_camera", kLab, -1.277f, ""}},
        {Zone::kPhotoFrame, {Field::kPhotoFrame, "kyo_pickup_photoframe", kLab, -1.275f}},
        {Zone::kChamberlainHead, {Field::kChamberlainHead, "kyo_pickup_robot", kLab, -1.271f, "kyo_putdown_robot"}},
        // Outside the lab: Jamie's fan, her hands and legs and her body, and three things that are not hers.
        {Zone::kJamieHead, {.field = 221, .putDownZ = -1.295f}},
        {Zone::kJamieWing, {.field = 220, .putDownZ = -1.284f}},
        {Zone::kJamieTail, {.field = 219, .putDownZ = -1.27f}},
        {Zone::kWrongPart1, {.field = 228, .putDownZ = -1.269f}},
        {Zone::kWrongPart2, {229, "pickupyellowpan", "Scene_03/DynamicObjects/Part3", -1.268f, "putdownyellowpan"}},
        {Zone::kWrongPart3, {.field = 230, .putDownZ = -1.267f}},
    };
    return kThings;
}

}  // namespace

CarriedItem LooseItem(int trigger, Grip grip, std::function<void(Hero&, Object&)> afterPickUp) {
    const auto found = LooseThings().find(trigger);
    if (found == LooseThings().end()) ThrowFault("{} is none of the lab's loose things", trigger);
    const LooseThing& thing = found->second;
    return {.trigger = trigger,
            .field = thing.field,
            .grip = std::move(grip),
            .intangibleInHand = true,
            .pickUpSound = thing.pickUpSound,
            .putDownParent = thing.putDownParent,
            .putDownZ = thing.putDownZ,
            .putDownSound = thing.putDownSound,
            .afterPickUp = [then = std::move(afterPickUp)](Hero& hero, Object& item) {
                // The rotation is cleared before the callback runs, so a turn that the callback
                // gives the item is kept. The callback may be empty, and calling an empty
                // std::function throws.
                item.SetLocalRotation(Vec3(0));
                if (then) then(hero, item);
            }};
}

}  // namespace Lab
