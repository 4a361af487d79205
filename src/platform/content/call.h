#pragma once

#include <string>
#include <vector>

#include "platform/content/data.h"
#include "platform/scene/ref.h"

class Object;

/// A method that content binds by name: to a button, a clip's event, the end of a tween. Written `Method` for a
/// component of the same object, `Path/To/Object.Method` for another's, or `{call: ..., with: [arguments]}`.
/// Besides what components declare with `METHODS`, every object has `SetActive`.
class Call {
public:
    Call() = default;
    /// Paths are found from `scope`, when the call is made.
    Call(const Data& data, Object& scope);

    /// Makes the call as a callback of its own. One that leads nowhere is reported.
    void operator()() const;
    /// Reports a call that leads nowhere, without making it.
    void Lint() const;

private:
    void Dispatch(bool invoke) const;

    Ref<Object> m_Scope;
    std::string m_Path;
    std::string m_Method;
    Data m_Arguments;
    Origin m_Origin;
};

/// One call or a list of them.
struct Calls {
    std::vector<Call> list;

    void operator()() const;
    void Lint() const;
};
