/*
 * Lends each Referable a counter slot for its lifetime and bumps the counter at death, so a Ref
 * that remembers the old number turns empty even after the slot is reused.
 */
#include "platform/scene/ref.h"

#include <deque>
#include <vector>

#include "platform/content/type_name.h"

namespace {

struct Slots {
    // A deque, because growing it at the end leaves pointers to its counters valid.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> vacant;
};

/// Never destroyed: a static `Ref` may look at its slot until the program ends.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Referable::Referable() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) slots.vacant.push_back(&slots.generations.emplace_back());
    m_Generation = slots.vacant.back();
    slots.vacant.pop_back();
}

Referable::~Referable() {
    ++*m_Generation;
    AllSlots().vacant.push_back(m_Generation);
}

std::string Referable::Describe() const {
    return TypeName(typeid(*this));
}

void ThrowEmptyRef() {
    ThrowFault("used something that is missing or has been destroyed");
}
