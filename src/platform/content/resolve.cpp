/*
 * Flattens authored lists into plain objects. `ResolveInto` follows lists, `include` and `each`
 * down to single objects and appends these in order to one shared vector. `ResolveObject` then
 * expands an object's template, resolves its children and applies its overrides. The two call each
 * other as they go down, and the depth they pass on is what ends a cycle.
 */
#include "platform/content/resolve.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/content/expand.h"

namespace {

void ResolveInto(std::vector<Data>& objects, const Data& item, int depth) {
    if (item.IsList()) {
        // Each item has its own `LoadOrReport`, so a fault in one does not cost its neighbours.
        for (const Data& inner : item.Items()) LoadOrReport(depth, [&] { ResolveInto(objects, inner, depth); });
    } else if (const Data& path = item["include"]) {
        item.AllowOnly({"include"});
        if (depth > kDeepestNesting) {
            throw CycleFault(path.Where(), fmt::format("\"{}\" includes itself", path.Text()));
        }
        ResolveInto(objects, Content::Load(path), depth + 1);
    } else if (const Data& variants = item["each"]) {
        const Data common = item.Without("each");
        for (const Data& variant : variants.Items()) {
            // A variant that is a list is short for a position: `each: [[1, 2], [3, 4]]` beside
            // `use: tree` makes two trees, at [1, 2] and at [3, 4]. A map is merged over the
            // common keys and wins where both have one.
            ResolveInto(objects, variant.IsList() ? common.With("at", variant) : Merge(common, variant), depth);
        }
    } else if (item) {
        objects.push_back(ResolveObject(item, depth));
    }
}

/// The object with `changes` laid over its descendant at `path`; `~` removes that descendant.
Data Override(const Data& object, std::string_view path, const Data::Entry& changes, int depth) {
    const std::size_t slash = path.find('/');
    std::vector<Data> children(object["children"].Items().begin(), object["children"].Items().end());
    const auto child = std::ranges::find_if(
        children, [&](const Data& each) { return each["name"] && each["name"].Text() == path.substr(0, slash); });
    if (child == children.end()) changes.key.Fail("there is no \"{}\" to override", changes.key.Text());

    // For `body/arm`, the child `body` is rebuilt with `arm` overridden inside it. At the last
    // step the merged child is resolved again, since the changes may bring a `use` or children of
    // their own; parts that are already plain come through unchanged.
    if (slash != path.npos) {
        *child = Override(*child, path.substr(slash + 1), changes, depth);
    } else if (changes.value) {
        *child = ResolveObject(Merge(*child, changes.value), depth + 1);
    } else {
        children.erase(child);
    }
    return object.With("children", Data::MakeList(std::move(children)));
}

}  // namespace

Data ResolveObject(const Data& authored, int depth) {
    Data object = Expand(authored, "templates", depth);
    // The name comes from `authored`, because `Expand` has taken the `use` out of `object`. A name
    // set by the template or the map goes first.
    if (!object["name"] && authored["use"]) object = object.With("name", authored["use"]);
    // Has to come before the overrides, which find children by their resolved names.
    if (object["children"]) object = object.With("children", ResolveList(object["children"], depth + 1));

    const Data overrides = object["override"];
    for (const Data::Entry& changes : overrides.Entries())
        object = Override(object, changes.key.Text(), changes, depth);
    // `Find` also sees an `override` that is null, so the key is removed in that case too.
    return object.Find("override") ? object.Without("override") : object;
}

Data ResolveList(const Data& authored, int depth) {
    std::vector<Data> objects;
    ResolveInto(objects, authored, depth);
    return Data::MakeList(std::move(objects), authored.Where());
}
