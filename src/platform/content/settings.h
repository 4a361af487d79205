#pragma once
/// How a class tells content what it may set and call, by name. These macros cost nothing until the class is
/// registered (see types.h).

#include "platform/scene/ref.h"

/// The base of what content makes by type name: components and tree nodes.
class Authored : public Referable {
public:
    /// Called by `playtest lint` once the scene is built: report the ids, paths and names that lead nowhere.
    virtual void Lint() {}

    template <class Visitor>
    void VisitSettings(Visitor&) {}
    template <class Visitor>
    void VisitMethods(Visitor&) {}
};

/// A number setting, or a list or vector of them, that content must keep between two bounds. It is written in place of
/// the member's name, so that the range is declared once, with the setting:
///
///     SETTINGS(Component, Within(duration, 0, 600), label)
template <class Member>
struct Bounded {
    Member& member;
    double least;
    double most;
};

template <class Member>
Bounded<Member> Within(Member& member, double least, double most) {
    return {member, least, most};
}

/// The member itself, for a visitor that has no use for its range.
template <class Member>
Member& Unbounded(Member& member) {
    return member;
}
template <class Member>
Member& Unbounded(Bounded<Member>& bounded) {
    return bounded.member;
}

/// The members that content may set, besides those of `Base`. A bare value sets the first that is listed here.
/// Goes in the public part of a class.
#define SETTINGS(Base, ...)                 \
    template <class Visitor>                \
    void VisitSettings(Visitor& visitor) {  \
        visitor(#__VA_ARGS__, __VA_ARGS__); \
        Base::VisitSettings(visitor);       \
    }

/// The members of a plain struct that content writes as a map.
#define RECORD(...)                         \
    template <class Visitor>                \
    void VisitSettings(Visitor& visitor) {  \
        visitor(#__VA_ARGS__, __VA_ARGS__); \
    }

/// The methods that content may call, besides those of `Base`. Their arguments are read as settings are.
#define METHODS(Base, ...)                                    \
    template <class Visitor>                                  \
    void VisitMethods(Visitor& visitor) {                     \
        using Self = std::remove_pointer_t<decltype(this)>;   \
        Base::VisitMethods(visitor);                          \
        METHODS_SCAN(METHODS_SCAN(METHODS_EACH(__VA_ARGS__))) \
    }

// The preprocessor cannot loop, so the list is rescanned often enough for some forty methods.
#define METHODS_EACH(name, ...)         \
    visitor(#name, *this, &Self::name); \
    __VA_OPT__(METHODS_AGAIN METHODS_CALL(__VA_ARGS__))
#define METHODS_AGAIN() METHODS_EACH
#define METHODS_CALL ()
#define METHODS_SCAN(...) METHODS_SCAN4(METHODS_SCAN4(METHODS_SCAN4(METHODS_SCAN4(__VA_ARGS__))))
#define METHODS_SCAN4(...) METHODS_SCAN1(METHODS_SCAN1(METHODS_SCAN1(METHODS_SCAN1(__VA_ARGS__))))
#define METHODS_SCAN1(...) __VA_ARGS__
