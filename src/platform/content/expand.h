#pragma once
/// Parameters and overrides, for templates and sub-trees alike. docs/content.md gives the syntax.

#include <string_view>

#include "platform/content/data.h"
#include "platform/scene/callback.h"

/// Nesting deeper than this can only be something that uses itself.
inline constexpr int kDeepestNesting = 64;

/// Something uses or includes itself.
struct CycleFault : ContentFault {
    using ContentFault::ContentFault;
};

/// Runs `action` and reports its fault, so that loading goes on with the next item. But a cycle is passed on to where
/// it was entered, at depth 0: going on past it inside, one with two branches would take for ever.
void LoadOrReport(int depth, Action action);

/// If `data` is a map with `use: name`, the entry of that kind and name with its parameters filled in and the map's
/// other keys laid over it; otherwise `data` itself. An entry may keep what it stands for under `body`, which can
/// be a list. Only the top is expanded: the caller expands what is nested, and passes how deep it has gone.
Data Expand(const Data& data, std::string_view kind, int depth = 0);

/// `body` with every `$name` replaced by the value that the map `values` has for it.
Data Substitute(const Data& body, const Data& values);

/// `over` laid on `base`: maps are merged key by key, `~` removes a key, and anything else replaces.
Data Merge(const Data& base, const Data& over);
