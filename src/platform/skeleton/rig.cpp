/*
 * Turns authored rig data into the bones, slots and animations that skeletons share. `Rig::Named`
 * looks in a cache first, and otherwise finds the content, folds in whatever it extends and reads
 * the result. Bones are read before slots, since slots refer to them by index. Animations stay as
 * authored data until `FindAnimation` is asked for one, and are then cached as well.
 */
#include "platform/skeleton/rig.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/content/expand.h"
#include "platform/content/read.h"
#include "platform/scene/service.h"

namespace {

// Map entries do not move when others are added, so references handed out by `Rig::Named` stay
// valid as more rigs are read.
struct Rigs : Service {
    std::map<std::string, Rig, std::less<>> byName;
};

template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? -1 : int(found - items.begin());
}

Data Text(const char* text) {
    return Data::MakeText(text);
}

/// Bones and slots are changed key by key, but an animation that is written again replaces the inherited one whole.
Data WithInheritance(const Data& rig, int depth = 0) {
    rig.AllowOnly({"extends", "scale", "tint", "bones", "slots", "animations"});
    const Data& baseName = rig["extends"];
    if (!baseName) return rig;
    const Data base = Content::Find("rigs", baseName.Text());
    if (!base) baseName.Fail("unknown rig \"{}\"", baseName.Text());
    // Without this limit, two rigs that extend each other would recurse without end.
    if (depth > kDeepestNesting) baseName.Fail("rig \"{}\" extends itself", baseName.Text());

    // A plain merge would mix old and new keys. If the base's "walk" moves an arm and a leg, and
    // this rig's "walk" only an arm, blanking the base's first keeps its leg movement out.
    std::vector<Data::Entry> replaced;
    for (const auto& animation : rig["animations"].Entries()) replaced.push_back({animation.key, {}});
    const Data removal = Data::MakeMap({{Text("animations"), Data::MakeMap(std::move(replaced))}});
    return Merge(Merge(WithInheritance(base, depth + 1), removal), rig);
}

Placement ReadPlacement(const Data& data) {
    return {ReadOr(data["at"], Vec2(0)), ReadOr(data["angle"], 0.0f), ReadOr(data["scale"], Vec2(1))};
}

/// The slots that bones with `art` stand for, as if they had been written out.
Data SlotsOfBones(const Data& bones) {
    std::vector<Data::Entry> slots;
    for (const auto& [name, bone] : bones.Entries()) {
        if (!bone["art"]) continue;
        // The slot takes the bone's name, so an entry of that name under "slots" adjusts this slot
        // and does not add a second one.
        std::vector<Data::Entry> slot{{Text("bone"), name}};
        for (const char* key : {"art", "order", "tint", "alpha"}) {
            if (bone[key]) slot.push_back({Text(key), bone[key]});
        }
        slots.push_back({name, Data::MakeMap(std::move(slot), name.Where())});
    }
    return Data::MakeMap(std::move(slots));
}

}  // namespace

const Rig& Rig::Named(std::string_view name) {
    auto& rigs = Use<Rigs>().byName;
    if (const auto found = rigs.find(name); found != rigs.end()) return found->second;

    // The entry is made before reading, so a rig that fails is kept as an empty one and reported
    // only once.
    Rig& rig = rigs[std::string(name)];
    try {
        const Data data = Content::Find("rigs", name);
        if (!data) ThrowFault("unknown rig \"{}\"", name);
        rig.Read(WithInheritance(data));
        rig.isValid = true;
    } catch (const ContentFault& fault) {
        ReportFault(fault);
        // Drops the bones and slots read before the fault. The name is set afterwards because this
        // clears it too.
        rig = {};
    }
    rig.name = name;
    return rig;
}

void Rig::Read(const Data& data) {
    scale = ReadOr(data["scale"], 1.0f);
    for (const auto& bone : data["bones"].Entries()) {
        // A bone with an empty value is passed over, which lets a rig drop one that it inherits.
        if (bone.value) AddBone(data["bones"], bone.key, 0);
    }

    const Data ofBones = SlotsOfBones(data["bones"]);
    const Data allSlots = data["slots"] ? Merge(ofBones, data["slots"]) : ofBones;
    for (const auto& [slot, settings] : allSlots.Entries()) AddSlot(slot, settings, ReadOr(data["tint"], Color(1)));
    // Slots of equal order keep their authored sequence: orders 0, 1, 0 are drawn first, third,
    // second.
    std::ranges::stable_sort(slots, {}, &Slot::order);

    m_AuthoredAnimations = Data::MakeMap({data["animations"].Entries().begin(), data["animations"].Entries().end()});
}

int Rig::AddBone(const Data& all, const Data& bone, int depth) {
    // A bone may already have been added as the parent of an earlier one.
    if (const int known = FindBone(bone.Text()); known >= 0) return known;
    const Data& data = all[bone.Text()];
    if (!data) bone.Fail("unknown bone \"{}\"", bone.Text());
    if (depth > kDeepestNesting) bone.Fail("bone \"{}\" is its own parent", bone.Text());
    data.AllowOnly({"parent", "at", "angle", "scale", "art", "order", "tint", "alpha"});

    // The parent goes in first, so its index is always lower. If "hand" is listed before its
    // parent "arm", "arm" still becomes 0 and "hand" 1. `SkeletonPose::PlaceBones` relies on this
    // to work in one pass.
    const int parent = data["parent"] ? AddBone(all, data["parent"], depth + 1) : -1;
    bones.push_back({bone.Text(), parent, ReadPlacement(data)});
    return int(bones.size()) - 1;
}

void Rig::AddSlot(const Data& slotName, const Data& data, Color tint) {
    data.AllowOnly({"bone", "at", "angle", "scale", "art", "attachments", "show", "order", "tint", "alpha"});
    const Data& bone = data["bone"] ? data["bone"] : slotName;
    Slot slot{slotName.Text(), FindBone(bone.Text()), ReadOr(data["order"], 0), ReadPlacement(data),
              tint * ReadOr(data["tint"], Color(1))};
    if (slot.bone < 0) bone.Fail("unknown bone \"{}\"", bone.Text());
    // Multiplies the alpha that the tints already have: 0.5 from a tint and 0.5 here give 0.25.
    slot.color.a *= ReadOr(data["alpha"], 1.0f);

    // The slot's own art is attachment 0, named after the slot, and so is what shows at rest
    // unless "show" says otherwise.
    if (data["art"] && data["art"].Text() != "none") slot.attachments.push_back({slot.name, data["art"]});
    for (const auto& [attachment, art] : data["attachments"].Entries())
        slot.attachments.push_back({attachment.Text(), art});

    if (const Data& show = data["show"]) {
        slot.shown = slot.FindAttachment(show.Text());
        if (slot.shown < 0 && show.Text() != "none") show.Fail("unknown attachment \"{}\"", show.Text());
    } else if (!slot.attachments.empty()) {
        slot.shown = 0;
    }
    slots.push_back(std::move(slot));
}

int Rig::Slot::FindAttachment(std::string_view attachment) const {
    return IndexByName(attachments, attachment);
}

int Rig::FindBone(std::string_view bone) const {
    return IndexByName(bones, bone);
}

int Rig::FindSlot(std::string_view slot) const {
    return IndexByName(slots, slot);
}

const Animation* Rig::FindAnimation(std::string_view animation) const {
    if (const auto found = m_Animations.find(animation); found != m_Animations.end()) return &found->second;
    const Data& data = m_AuthoredAnimations[animation];
    if (!data) return nullptr;

    // Cached before reading, so a malformed animation is not read again. The pointer returned
    // stays valid, since map entries do not move.
    Animation& read = m_Animations[std::string(animation)];
    ReportingFaults([&] { read = ReadAnimation(*this, animation, data); });
    read.name = animation;
    return &read;
}
