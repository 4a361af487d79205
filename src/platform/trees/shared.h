#pragma once

#include <string>

#include "platform/content/read.h"
#include "platform/trees/behaviour_tree.h"

/// A node's setting that is either written out (`2`) or is one of its tree's variables (`{variable: speaker}`).
template <class T>
struct Shared {
    T literal{};
    std::string variable;

    /// `node` is the one that has the setting.
    T Value(const Node& node) const { return variable.empty() ? literal : ReadOr<T>(node.Tree().Variable(variable)); }
};

template <class T>
void Read(const Data& data, Shared<T>& shared, Object* scope) {
    shared = {};
    if (!data.IsMap()) return Read(data, shared.literal, scope);
    data.AllowOnly({"variable"});
    shared.variable = data.Require("variable").Text();
}
