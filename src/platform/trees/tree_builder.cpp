/*
 * Turns written content into a tree of nodes, recursively. `Build` guards each node,
 * `BuildWritten` sorts out the form it was written in, and `BuildNamed` makes it and fills in its
 * children or settings. Since children go through `Build` again, a faulty one is replaced alone
 * and its siblings stay.
 */
#include <algorithm>

#include "platform/content/expand.h"
#include "platform/content/types.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/trees/branches.h"

/// Makes nodes out of content. A faulty one is reported, and a node that always fails takes its place.
class TreeBuilder {
public:
    Object* scope;
    int depth = 0;
    Origin usedAt;

    std::unique_ptr<Node> Build(const Data& written) const {
        std::unique_ptr<Node> node;
        LoadOrReport(depth, [&] { node = BuildWritten(written); });
        if (node) return node;

        // The fault left `node` null. A selector without children has nothing that can succeed, so
        // it fails.
        node = std::make_unique<Selector>();
        node->origin = written.Where();
        node->m_Label = "a faulty node";
        return node;
    }

private:
    std::unique_ptr<Node> BuildWritten(const Data& written) const {
        if (written.IsMap() && written["use"]) {
            // A new builder carries the place of use, so that every node of the expanded tree can
            // name it in `Describe`.
            return TreeBuilder{scope, depth + 1, written.Where()}.Build(Expand(written, "trees", depth));
        }
        if (written.IsList()) return BuildNamed(Data::MakeText("sequence", written.Where()), written, {});
        if (written.IsText()) return BuildNamed(written, {}, {});

        // The first entry gives the name and main value, the others further settings: `{clip:
        // Door, wait: true}` makes a `clip` node from `Door`, then sets `wait`. The order of the
        // entries therefore matters.
        const auto entries = written.Entries();
        if (entries.empty()) written.Fail("a node is empty");
        return BuildNamed(entries[0].key, entries[0].value, entries.subspan(1));
    }

    std::unique_ptr<Node> BuildNamed(const Data& name, const Data& value, std::span<const Data::Entry> more) const {
        std::unique_ptr<Node> node = Use<Types>().Make<Node>(name);
        const Type& type = *Use<Types>().Named(name.Text());
        node->origin = name.Where();
        node->m_Label = value.IsText() ? name.Text() + ": " + value.Text() : name.Text();
        node->m_UsedAt = usedAt;

        // A branch's value is its children, not a setting; a single child needs no list around it.
        if (auto* branch = dynamic_cast<Branch*>(node.get())) {
            for (const Data& child : value.ItemsOrLone()) branch->m_Children.push_back(Build(child));
        } else if (value) {
            ReadValue(*node, type, value);
        }
        for (const auto& [key, setting] : more) type.Set(*node, key, setting, scope);
        return node;
    }

    /// Many nodes have one setting that is a record or a list of them, so a map that names none of the node's own
    /// settings is taken for the first one's value.
    void ReadValue(Node& node, const Type& type, const Data& value) const {
        // Finds out whether a key is a setting by offering the entry to the node's own settings.
        const auto isSetting = [&](const Data::Entry& entry) {
            SettingReader reader{entry.key.Text(), entry.value, scope};
            if (entry.value) type.visitSettings(node, reader);
            return reader.found;
        };
        if (!value.IsMap() || value.Entries().empty() || std::ranges::any_of(value.Entries(), isSetting)) {
            return type.SetAll(node, value, scope);
        }

        const Data& key = value.Entries()[0].key;
        // The empty name stands for the first setting, so `{check: {met: true}}` reads the inner
        // map as `variables`.
        SettingReader first{{}, value, scope};
        try {
            type.visitSettings(node, first);
        } catch (const ContentFault& fault) {
            // The map was only assumed to be a value, and a misspelt setting would end up here
            // too, so the message mentions both.
            throw ContentFault(fault.origin,
                               fmt::format("{} ({} has no setting \"{}\", so this is its first one's value)",
                                           fault.what(), type.name, key.Text()));
        }
        if (!first.found) key.Fail("{} has no setting \"{}\"", type.name, key.Text());
    }
};

void Read(const Data& data, std::unique_ptr<Node>& root, Object* scope) {
    root = TreeBuilder{scope}.Build(data);
}
