#pragma once
/// A shared library that the game opens when it is first needed rather than at launch. Linked in the usual way, each
/// library and all that it needs would be loaded and bound before the window opens.

class LateLibrary {
public:
    /// Opens it by file name. If it cannot be opened, the log says so, after `unavailable` ("Sounds cannot be played").
    LateLibrary(const char* file, const char* unavailable);

    /// The function's address, or null if the library is not open or has no such function.
    void* Find(const char* name) const;

private:
    void* m_Handle = nullptr;
};

/// Declares, in a class that has `void* Find(const char*)`, a member that points at the library's function of that
/// name, with the type of its declaration in the library's header.
#define LATE_FUNCTION(name) decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(Find(#name))
