/*
 * Turns content data into C++ values, with one `Read` for each type and a fault at the data's own
 * place when it does not fit. The lists, optionals and records in the header come back to these
 * overloads for their parts. Names of enumeration members and settings are not kept in tables:
 * they are cut out of text that the compiler or the preprocessor supplies, so those parsers depend
 * on its exact form.
 */
#include "platform/content/read.h"

#include <algorithm>
#include <charconv>

#include "platform/content/content.h"
#include "platform/content/type_name.h"

namespace {

/// A list of at least `fewest` numbers. Those that it does not give stay as they are.
template <class Vector>
void ReadNumbers(const Data& data, Vector& vector, int fewest) {
    const std::span<const Data> items = data.Items();
    if (std::ssize(items) < fewest || std::ssize(items) > vector.length()) {
        data.Fail("expected {} numbers, not {}", vector.length(), items.size());
    }
    // Callers set the vector beforehand to what missing numbers should mean: 1 for a colour's
    // alpha, 0 for a curve key's slopes.
    for (int i = 0; i < std::ssize(items); ++i) vector[i] = items[i].Float();
}

Curve NamedCurve(const Data& name) {
    if (name.Text() == "linear") return Curve::Linear();
    if (name.Text() == "smooth") return Curve({{0, 0}, {1, 1}});
    // A key's third number is the slope coming in and its fourth the slope going out. So `easeIn`
    // arrives at its end with slope 2, and `easeOut` leaves its start with slope 2.
    if (name.Text() == "easeIn") return Curve({{0, 0}, {1, 1, 2}});
    if (name.Text() == "easeOut") return Curve({{0, 0, 0, 2}, {1, 1}});
    name.Fail("unknown curve \"{}\"", name.Text());
}

Object& Required(Object* scope, const Data& data) {
    if (!scope) data.Fail("nothing in the scene can be referred to from here");
    return *scope;
}

}  // namespace

void Read(const Data& data, bool& value, Object*) {
    value = data.Bool();
}

void Read(const Data& data, int& value, Object*) {
    value = data.Int();
}

void Read(const Data& data, float& value, Object*) {
    value = data.Float();
}

void Read(const Data& data, std::string& value, Object*) {
    value = data.Text();
}

void Read(const Data& data, Data& value, Object*) {
    value = data;
}

void Read(const Data& data, Vec2& value, Object*) {
    // Both branches have to be `void`, hence the cast around the assignment.
    data.IsText() ? void(value = Vec2(data.Float())) : ReadNumbers(data, value, 2);
}

void Read(const Data& data, Vec3& value, Object*) {
    data.IsText() ? void(value = Vec3(data.Float())) : ReadNumbers(data, value, 2);
}

void Read(const Data& data, Color& value, Object*) {
    // Sets alpha to 1 for the forms that leave it out, and drops whatever colour was there before.
    value = Color(1);
    if (!data.IsText()) return ReadNumbers(data, value, 3);

    const std::string& text = data.Text();
    // The lengths include the `#`: three single digits, three pairs, or four pairs with alpha.
    // Single digits with alpha are not accepted.
    const bool wellFormed = text.starts_with('#') && (text.size() == 4 || text.size() == 7 || text.size() == 9) &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!wellFormed) data.Fail("expected a colour such as \"#ffcc00\", not \"{}\"", text);

    const int digits = text.size() == 4 ? 1 : 2;
    // In `#fc0` the digit c is 12 / 15 = 0.8, and in `#ffcc00` the pair cc is 204 / 255 = 0.8, so
    // both spell the same colour. Six digits end the loop after three channels. The result of
    // `from_chars` needs no check, as every character is known to be a hexadecimal digit.
    for (int channel = 0; channel * digits + 1 < std::ssize(text); ++channel) {
        const char* first = &text[channel * digits + 1];
        int level = 0;
        std::from_chars(first, first + digits, level, 16);
        value[channel] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
}

void Read(const Data& data, Curve& value, Object*) {
    if (data.IsText()) {
        value = NamedCurve(data);
        return;
    }

    std::vector<Curve::Key> keys;
    bool straight = data.IsList();
    if (data.IsMap()) {
        for (const auto& [time, level] : data.Entries()) keys.push_back({time.Float(), level.Float()});
    } else {
        for (const Data& item : data.Items()) {
            glm::vec4 key(0);
            ReadNumbers(item, key, 2);
            keys.push_back({key[0], key[1], key[2], key[3]});
            // One item with slopes makes the whole curve use slopes, and the items with only two
            // numbers then have slopes of 0.
            straight &= item.Items().size() == 2;
        }
    }
    // Keys are not sorted here, only checked. Two keys at the same time are accepted.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) data.Fail("a curve's keys must be in time order");
    value = straight ? Curve::Linear(std::move(keys)) : Curve(std::move(keys));
}

void Read(const Data& data, Layer& value, Object*) {
    const std::string& name = data.Text();
    const auto isNamed = [&](const Data::Entry& layer) { return layer.key.Text() == name; };
    // `Default` and `UI` exist without being listed; any other layer must be a key of the `layers`
    // content.
    if (name != "Default" && name != "UI" && std::ranges::none_of(Content::All("layers"), isNamed)) {
        data.Fail("unknown layer \"{}\"", name);
    }
    value = Layer(name);
}

void Read(const Data& data, LayerMask& value, Object*) {
    value = {};
    // Goes through a list of layers, so a lone name works too, and null gives an empty mask.
    for (const Layer layer : ReadOr<std::vector<Layer>>(data)) value.Add(layer);
}

void Read(const Data& data, Template& value, Object*) {
    // A bare name becomes a map with `use`, placed where the name stood, so that faults still
    // point there.
    value = Template(data.IsText() ? Data().MovedTo(data.Where()).With("use", data) : data);
}

void Read(const Data& data, Call& value, Object* scope) {
    value = Call(data, Required(scope, data));
}

void Read(const Data& data, Calls& value, Object* scope) {
    // The scope is only demanded when a call is read, so an empty list does without one.
    Read(data, value.list, scope);
}

void Read(const Data& data, Ref<Object>& value, Object* scope) {
    if (!data) {
        value = nullptr;
        return;
    }
    // Without a scope the path is looked up by `Find` alone. A path that leads nowhere is a fault,
    // unlike null, which clears the reference.
    value = scope ? FindNear(*scope, data.Text()) : Find(data.Text());
    if (!value) data.Fail("there is no object \"{}\"", data.Text());
}

int detail::ReadMember(const Data& data, std::string_view spelling) {
    // The spelling ends "... = {Kind::First, Kind::Second, (Kind)2, ...}]": a value with no member shows as a number.
    std::string_view members = spelling.substr(spelling.find(" = ") + 4);
    // GCC encloses the members in braces and Clang in angle brackets. Both are one character, so
    // the same offsets serve for either.
    members = members.substr(0, members.find_last_of("}>"));

    std::string known;
    // The position in the list is the member's value, because `SpellMembers` spells 0 to 255 in
    // order. For First, Second and (Kind)2, `Second` is found at 1. The count must therefore go on
    // for values that are skipped.
    for (int value = 0; !members.empty(); ++value) {
        const std::string_view qualified = NextName(members);
        // Leaves `First` of `Kind::First` and `2` of `(Kind)2`. A member's name cannot begin with
        // a digit, so the second is a value without a member.
        const std::string_view name = qualified.substr(qualified.find_last_of(":)") + 1);
        if (std::isdigit(static_cast<unsigned char>(name.front()))) continue;
        if (name == data.Text()) return value;
        known += known.empty() ? "" : ", ";
        known += name;
    }
    constexpr std::size_t kLongestList = 200;
    // Cuts at a comma, so that no name is shown in part.
    if (known.size() > kLongestList) known = known.substr(0, known.rfind(',', kLongestList)) + ", ...";
    data.Fail("\"{}\" is not one of {}", data.Text(), known);
}

// From `Within(duration, 0, 600), label` this returns `duration` and leaves `label`. The bounds
// contain commas, so after `Within(` everything up to the next `)` is skipped, which means that a
// bound cannot contain a `)` of its own. Callers take one name for each member, in order, or names
// and members would no longer match.
std::string_view detail::NextName(std::string_view& names) {
    constexpr std::string_view kBounded = "Within(";
    const bool bounded = names.starts_with(kBounded);
    if (bounded) names.remove_prefix(kBounded.size());
    const std::size_t comma = std::min(names.find(','), names.size());
    const std::string_view name = names.substr(0, comma);
    const std::size_t end = bounded ? names.find(')', comma) + 1 : comma;
    names.remove_prefix(std::min(names.find_first_not_of(", ", end), names.size()));
    return name;
}

void ExpectWithin(const Data& data, std::string_view name, double least, double most) {
    if (data.IsText()) {
        // What is not a number is left for the member's own reading to refuse.
        double number = 0;
        std::string_view text = data.Text();
        // `from_chars` does not accept a leading plus.
        if (text.starts_with('+')) text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if ((error == std::errc() && end == text.data() + text.size()) || error == std::errc::result_out_of_range) {
            // The bounds themselves are allowed. The comparison is written as a negation so that
            // NaN, which fails every comparison, is refused as well.
            if (error == std::errc::result_out_of_range || !(number >= least && number <= most))
                data.Fail("{} lies from {} to {}, not {}", name, least, most, text);
        }
    }
    for (const Data& item : data.IsList() ? data.Items() : std::span<const Data>())
        ExpectWithin(item, name, least, most);
    // Only a map's values are checked, not its keys.
    for (const Data::Entry& entry : data.IsMap() ? data.Entries() : std::span<const Data::Entry>())
        ExpectWithin(entry.value, name, least, most);
}

void detail::FailComponent(const Data& data, const std::type_info& type) {
    data.Fail("\"{}\" has no {}", data.Text(), TypeName(type));
}
