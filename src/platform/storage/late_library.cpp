/*
 * Opens a shared library and looks up its functions; after a failed opening, every lookup gives
 * null without reaching `dlsym`.
 */
#include "platform/storage/late_library.h"

#include <dlfcn.h>

#include "platform/scene/log.h"

LateLibrary::LateLibrary(const char* file, const char* unavailable) : m_Handle(dlopen(file, RTLD_LAZY)) {
    if (!m_Handle) Log::Error("{}: {}", unavailable, dlerror());
}

void* LateLibrary::Find(const char* name) const {
    return m_Handle ? dlsym(m_Handle, name) : nullptr;
}
