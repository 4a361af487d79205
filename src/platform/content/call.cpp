/*
 * Splits a call's text into path and method once, but looks for the target anew at each use.
 * Calling and linting share `Dispatch` and differ in whether the method found is invoked.
 */
#include "platform/content/call.h"

#include "platform/content/types.h"

Call::Call(const Data& data, Object& scope) : m_Scope(scope), m_Origin(data.Where()) {
    if (data.IsMap()) {
        data.AllowOnly({"call", "with"});
        m_Arguments = data["with"];
    }
    // Done even without a `with`, so that faults raised through the arguments name the line of the
    // call.
    m_Arguments = m_Arguments.MovedTo(m_Origin);

    const std::string& target = (data.IsMap() ? data.Require("call") : data).Text();
    const std::size_t dot = target.rfind('.');
    // "Door/Lamp.Play" splits into "Door/Lamp" and "Play". Without a dot, `npos + 1` wraps to 0
    // and the whole text is the method.
    m_Path = dot == target.npos ? "." : target.substr(0, dot);
    m_Method = target.substr(dot + 1);
}

void Call::operator()() const {
    if (m_Scope) RunCallback(*m_Scope, [&] { Dispatch(true); });
}

void Call::Lint() const {
    if (m_Scope) ReportingFaults([&] { Dispatch(false); });
}

void Call::Dispatch(bool invoke) const {
    const Ref<Object> target = FindNear(*m_Scope, m_Path);
    if (!target) m_Arguments.Fail("there is no object \"{}\" to call {} on", m_Path, m_Method);

    MethodCaller caller{m_Method, m_Arguments, m_Scope.Get(), invoke};
    caller("SetActive", *target, &Object::SetActive);
    // The first component that has the method ends the search.
    for (std::size_t i = 0; !caller.found && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        const Type* type = Use<Types>().Of(component);
        if (type && !component.IsDestroyed()) type->visitMethods(component, caller);
    }
    if (!caller.found) m_Arguments.Fail("nothing on {} has a method \"{}\"", target->Path(), m_Method);
}

void Calls::operator()() const {
    for (const Call& call : list) call();
}

void Calls::Lint() const {
    for (const Call& call : list) call.Lint();
}
