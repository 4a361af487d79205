#pragma once

#include <string>

/// A folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string m_Path;
};
