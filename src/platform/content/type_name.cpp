/*
 * Demangles a runtime type's name and strips any namespaces, falling back to the mangled name if
 * that fails.
 */
#include "platform/content/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    const std::string name = spelt ? spelt.get() : type.name();
    // Without a colon, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}
