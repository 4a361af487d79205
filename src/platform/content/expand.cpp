/*
 * Turns a map with `use` into the content entry that it names. The entry's parameters take their
 * values from the map or from defaults, these are filled into the entry's body, and the map's
 * other keys are merged over the result. If that result still has a `use`, it goes round again one
 * level deeper. The steps build new data and leave their inputs as they were. Faults are thrown
 * from wherever they arise, and `LoadOrReport` marks the places where they stop.
 */
#include "platform/content/expand.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/content/arithmetic.h"
#include "platform/content/content.h"

namespace {

// The empty text is no name, which is also what ends the loop in `TakeName` when the text runs
// out. The `unsigned char` matters: `std::isalnum` is undefined for negative values, which bytes
// beyond ASCII can be.
bool IsName(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// Fills in a body's parameters. An empty result means that the piece is left out of whatever holds it.
class Filler {
public:
    explicit Filler(const Data& values) : m_Values(values) {}

    std::optional<Data> Fill(const Data& data) const {
        if (data.IsText()) return FillText(data);
        if (data.IsList()) return FillList(data);
        if (data.IsMap()) return FillMap(data);
        return data;
    }

private:
    // `where` only gives the fault its place. An unknown name is a fault, whereas a known
    // parameter without a value is returned as it is, and the callers then leave out the piece
    // that refers to it.
    const Data& Value(const Data& where, std::string_view name) const {
        const Data::Entry* entry = m_Values.Find(name);
        if (!entry) where.Fail("unknown parameter \"{}\"", name);
        return entry->value;
    }

    /// The parameter's value, if the data is just `<prefix>name`.
    const Data* Whole(const Data& data, std::string_view prefix) const {
        if (!data.IsText() || !data.Text().starts_with(prefix)) return nullptr;
        const std::string_view name = std::string_view(data.Text()).substr(prefix.size());
        return IsName(name) ? &Value(data, name) : nullptr;
    }

    std::optional<Data> FillText(const Data& data) const {
        // Text that is nothing but `$name` becomes the value itself, so a list or map keeps its
        // kind. All other text is put together as text below.
        if (const Data* value = Whole(data, "$")) return *value ? std::optional(*value) : std::nullopt;

        std::string_view rest = data.Text();
        // A lone `=` is ordinary text, as there is nothing after it to calculate.
        const bool isSum = rest.size() > 1 && rest.starts_with('=');
        if (!isSum && rest.find('$') == rest.npos) return data;

        std::string text;
        // With kind = bat and n = 3, `${kind}_$n` becomes `bat_3`. The braces are needed there,
        // since `$kind_` would look for a parameter called `kind_`. `rest` only moves forward, so
        // a `$` inside an inserted value is not filled in again.
        for (std::size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
            text += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            const Data& value = Value(data, TakeName(rest));
            // One parameter without a value drops the whole text, not just its own part.
            if (!value) return std::nullopt;
            text += value.Text();
        }
        text += rest;
        if (!isSum) return Data::MakeText(std::move(text), data.Where());

        const std::optional<double> result = Calculate(std::string_view(text).substr(1));
        if (!result) data.Fail("\"{}\" cannot be calculated", text);
        // Adding 0.0 turns a negative zero into a plain one, so that the text is `0` and not `-0`.
        // Ten significant digits hide binary rounding: 0.1 + 0.2 gives `0.3`.
        return Data::MakeText(fmt::format("{:.10g}", *result + 0.0), data.Where());
    }

    /// Takes `name` or `{name}` off the front.
    static std::string_view TakeName(std::string_view& text) {
        const bool braced = text.starts_with('{');
        if (braced) text.remove_prefix(1);
        std::size_t length = 0;
        while (IsName(text.substr(length, 1))) ++length;
        const std::string_view name = text.substr(0, length);
        text.remove_prefix(length);
        if (braced && text.starts_with('}')) text.remove_prefix(1);
        return name;
    }

    Data FillList(const Data& list) const {
        std::vector<Data> items;
        for (const Data& item : list.Items()) {
            // With more = [b, c], `[a, ...$more]` becomes `[a, b, c]`, while `[a, $more]` becomes
            // `[a, [b, c]]`. A spliced value that is not a list goes in as one item, or not at all
            // if it is null.
            if (const Data* spliced = Whole(item, "...$"); spliced && spliced->IsList()) {
                items.insert(items.end(), spliced->Items().begin(), spliced->Items().end());
            } else if (spliced) {
                if (*spliced) items.push_back(*spliced);
            } else if (std::optional<Data> filled = Fill(item)) {
                items.push_back(std::move(*filled));
            }
        }
        return Data::MakeList(std::move(items), list.Where());
    }

    std::optional<Data> FillMap(const Data& map) const {
        std::vector<Data::Entry> entries;
        for (const auto& [key, value] : map.Entries()) {
            // These keys are conditions only when their value is exactly `$name`; otherwise they
            // are filled in like other keys. A condition that is met disappears from the map, and
            // one that is not met removes the whole map from whatever holds it.
            const bool isCondition = key.Text() == "if" || key.Text() == "unless";
            if (const Data* condition = isCondition ? Whole(value, "$") : nullptr) {
                // Only null and the text `false` count as not holding, so `0` holds. With boss =
                // false, `if: $boss` drops the map and `unless: $boss` keeps it.
                const bool holds = *condition && !(condition->IsText() && condition->Text() == "false");
                if (holds != (key.Text() == "if")) return std::nullopt;
                continue;
            }
            std::optional<Data> filledKey = Fill(key);
            std::optional<Data> filledValue = filledKey ? Fill(value) : std::nullopt;
            // This asks whether filling left a result, not whether that result is null. A `~`
            // written in the body is therefore kept, and can still remove a key in a later
            // `Merge`.
            if (filledValue) entries.push_back({std::move(*filledKey), std::move(*filledValue)});
        }
        return Data::MakeMap(std::move(entries), map.Where());
    }

    // Held by reference, so the values must outlive the filler. `Substitute` uses it within one
    // expression.
    const Data& m_Values;
};

/// Each parameter's value at one use. A default may refer to the parameters before it.
Data Arguments(const Data& parameters, const Data& use) {
    Data values = Data::MakeMap({});
    for (const auto& [name, fallback] : parameters.Entries()) {
        const Data::Entry* given = use.Find(name.Text());
        // A parameter given as `~` counts as given, so it replaces the default and satisfies
        // `required`.
        if (!given && fallback.IsText() && fallback.Text() == "required") {
            use.Fail("\"{}\" needs the parameter \"{}\"", use["use"].Text(), name.Text());
        }
        // With parameters {hp: 10, max: $hp} and a use that gives hp: 5, `values` is {hp: 5} when
        // `max` is reached, so max is 5 too. A default that refers to a later parameter fails as
        // unknown.
        values = values.With(name.Text(), given ? given->value : Substitute(fallback, values));
    }
    return values;
}

Data Concatenate(const Data& first, const Data& second) {
    std::vector<Data> items(first.Items().begin(), first.Items().end());
    items.insert(items.end(), second.Items().begin(), second.Items().end());
    return Data::MakeList(std::move(items), second.Where());
}

}  // namespace

void LoadOrReport(int depth, Action action) {
    try {
        action();
    } catch (const CycleFault& fault) {
        // `CycleFault` is also a `ContentFault`, so its handler has to come first, or cycles would
        // be reported at every depth.
        if (depth > 0) throw;
        ReportFault(fault);
    } catch (const ContentFault& fault) {
        ReportFault(fault);
    }
}

Data Substitute(const Data& body, const Data& values) {
    // A body that is left out altogether, for instance by an `if` at its top, becomes null.
    return Filler(values).Fill(body).value_or(Data());
}

Data Merge(const Data& base, const Data& over) {
    if (!base.IsMap() || !over.IsMap()) return over;

    std::vector<Data::Entry> entries(base.Entries().begin(), base.Entries().end());
    for (const Data::Entry& entry : over.Entries()) {
        const std::string& key = entry.key.Text();
        const auto old = std::ranges::find_if(entries, [&](const Data::Entry& kept) { return kept.key.Text() == key; });
        if (old == entries.end()) {
            // A key that the base lacks is added even when its value is `~`.
            entries.push_back(entry);
        } else if (!entry.value && !base["use"]) {
            // Beside a `use` the `~` is kept instead, so that it reaches the template that is used.
            entries.erase(old);
        } else if (key == "children" && entry.value) {
            // Children add up where other lists are replaced: base [a] and over [b] give [a, b].
            old->value = Concatenate(old->value, entry.value);
        } else {
            *old = {entry.key, Merge(old->value, entry.value)};
        }
    }
    return Data::MakeMap(std::move(entries), over.Where());
}

Data Expand(const Data& data, std::string_view kind, int depth) {
    if (!data.IsMap() || !data["use"]) return data;

    const Data& name = data["use"];
    // `depth` counts both the nesting that the caller passes in and the rounds made here, so the
    // two share one limit.
    if (depth > kDeepestNesting) throw CycleFault(name.Where(), fmt::format("\"{}\" uses itself", name.Text()));
    const Data entry = Content::Find(kind, name.Text());
    if (!entry) name.Fail("there is no \"{}\" among the {}", name.Text(), kind);

    const Data parameters = entry.IsMap() ? entry["params"] : Data();
    Data body = entry.IsMap() ? entry.Without("params") : entry;
    if (body.IsMap() && body.Find("body")) {
        body.AllowOnly({"body"});
        // The copy is complete before `body` is overwritten, because the value comes from inside
        // `body` itself.
        body = Data(body["body"]);
    }
    body = Substitute(body, Arguments(parameters, data));

    Data overrides = data.Without("use");
    // Parameters have done their work in the body and must not turn up as keys of the result. For
    // an entry with the parameter `hp`, {use: goblin, hp: 5, name: Bob} lays only `name` over it.
    for (const Data::Entry& parameter : parameters.Entries()) overrides = overrides.Without(parameter.key.Text());
    if (!body.IsMap()) {
        // Keys cannot be laid over a list or a text, so any that remain are refused, not dropped
        // silently.
        overrides.AllowOnly({});
        return body;
    }
    // `overrides` has no `use`, so one that is still here comes from the body and leads to the
    // next template.
    return Expand(Merge(body, overrides), kind, depth + 1);
}
