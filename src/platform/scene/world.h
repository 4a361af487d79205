#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/service.h"

class Object;

struct WorldOptions {
    /// Later folders lie over earlier ones.
    std::vector<std::string> contentDirs;
    /// Where the preferences and the player's other files are kept.
    std::string dataDir;
    std::uint64_t seed = 1;
};

/// One run of the game: its services, its clock and its current scene. One world exists at a time.
class World {
public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    const WorldOptions& Options() const { return m_Options; }

    /// Runs every phase once, and then changes the scene if one was requested.
    void RunFrame();

    /// Ends the scene now, leaving an empty one.
    void EndScene();

    /// The scene's objects that have no parent, in order.
    const std::vector<Object*>& Roots() const;
    /// Tells every running component that the application was paused or resumed.
    void NotifyPause(bool paused);

    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

    /// Every distinct content fault so far, as logged.
    const std::vector<std::string>& Faults() const { return m_Faults; }

private:
    friend Service& detail::FindService(std::size_t, Service* (*)());
    friend void ReportFault(const ContentFault&);

    void RunPhase(Phase phase);
    void RunPhysics();

    WorldOptions m_Options;
    std::vector<Service*> m_ServicesByType;
    std::vector<std::unique_ptr<Service>> m_Services;
    std::vector<std::string> m_Faults;
    bool m_QuitRequested = false;
};
