#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/storage/temporary_folder.h"

/// A world for one test: the game's types and content, an empty data folder and an empty scene.
/// A content fault that the test has not taken fails it.
class TestWorld {
public:
    /// `overlays` lie over the game's content: folders in tests/fixtures by name, or any by absolute path.
    explicit TestWorld(const std::vector<std::string>& overlays = {});
    ~TestWorld();

    /// Adds a YAML list of objects to the scene. They start with the next frame.
    void Build(const std::string& objects);
    /// Adds a YAML map of entries of a kind: "templates", "rigs", "sounds", ...
    void Define(const std::string& kind, const std::string& entries);
    /// Replaces the scene by one from the scene list.
    void Load(const std::string& scene);

    void Run(int frames = 1);
    void RunSeconds(float seconds);
    /// Runs until the test holds, and returns whether it did in time.
    template <class Test>
    [[nodiscard]] bool RunUntil(Test test, float seconds = 10) {
        for (int frame = 0; frame < seconds * 60 && !test(); ++frame) Run();
        return test();
    }

    /// The component on the object at that path.
    template <class T>
    T& Get(std::string_view path) {
        return *Find(path)->Get<T>();
    }

    /// The content faults since the last call.
    std::vector<std::string> TakeFaults();
    const TemporaryFolder& DataFolder() const { return m_DataFolder; }

private:
    TemporaryFolder m_DataFolder;
    World m_World;
    std::size_t m_FaultsTaken = 0;
};
