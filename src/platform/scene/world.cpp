/*
 * Keeps the one running world, makes its services on first use, and drives them and the scene
 * frame by frame. A service is found through the slot for its type, and FindService makes it when
 * that slot is empty. The list that owns the services keeps the order in which they were finished,
 * and teardown walks it backwards. A frame moves the clock, runs the phases in turn, then reaps
 * and lets a requested scene change happen.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/timers.h"

namespace {

World* g_World = nullptr;

}  // namespace

std::size_t detail::NewServiceIndex() {
    static std::size_t count = 0;
    return count++;
}

Service& detail::FindService(std::size_t index, Service* (*make)()) {
    World& world = World::Get();
    std::vector<Service*>& byType = world.m_ServicesByType;
    if (index >= byType.size()) {
        byType.resize(index + 1);
        // What the new service uses while it is being made is read from the list that has just moved.
        detail::g_Services = {byType.data(), byType.size()};
    }
    if (!byType[index]) {
        // Those that it uses while it is being made come before it in the list, and so outlive it.
        Service* made = make();
        world.m_Services.emplace_back(made);
        // Looked up again by index, since making the service may have made others and grown the
        // list.
        byType[index] = made;
    }
    return *byType[index];
}

World::World(WorldOptions options) : m_Options(std::move(options)) {
    if (g_World) throw std::logic_error("a world is running already");
    // Set before the first service is asked for, since FindService goes through Get, which throws
    // while this is null.
    g_World = this;
    Use<Clock>();
    Use<Scene>();
    Use<Timers>();
}

World::~World() {
    EndScene();
    while (!m_Services.empty()) {
        // Taken off the list first and destroyed at the end of the pass, while those made before
        // it still exist.
        const std::unique_ptr<Service> last = std::move(m_Services.back());
        m_Services.pop_back();
        *std::ranges::find(m_ServicesByType, last.get()) = nullptr;
    }
    detail::g_Services = {};
    g_World = nullptr;
}

World& World::Get() {
    if (!g_World) throw std::logic_error("no world is running");
    return *g_World;
}

void World::RunFrame() {
    Clock& clock = Use<Clock>();
    ++clock.frame;
    clock.delta = Time::kFrame * clock.scale;
    clock.now += double{clock.scale} / 60;
    // At a scale of 0.5 a physics step falls due every second frame; at 2, two fall due in each.
    clock.physicsOwed += clock.scale;

    Scene& scene = Use<Scene>();
    for (int index = 0; index < static_cast<int>(Phase::Count); ++index) {
        const auto phase = static_cast<Phase>(index);
        if (phase > Phase::Input) scene.StartPending();
        phase == Phase::Physics ? RunPhysics() : RunPhase(phase);
    }
    scene.Reap();
    Use<Scenes>().ChangeIfRequested();
}

void World::RunPhysics() {
    Clock& clock = Use<Clock>();
    const float frameDelta = std::exchange(clock.delta, Time::kFrame);
    // The slack lets a sum of fractions that ends a hair short of 1 still count as a step.
    for (; clock.physicsOwed > 1 - 1e-6; clock.physicsOwed -= 1) {
        Use<Scene>().RunPhysicsSteps();
        RunPhase(Phase::Physics);
    }
    clock.delta = frameDelta;
}

void World::RunPhase(Phase phase) {
    // By index, since a service may bring another into being.
    for (std::size_t i = 0; i < m_Services.size(); ++i) ReportingFaults([&] { m_Services[i]->Run(phase); });
    Use<Scene>().RunSteps(phase);
}

void World::EndScene() {
    Use<Scene>().Clear();
    for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->OnSceneEnded();
}

const std::vector<Object*>& World::Roots() const {
    return Use<Scene>().Roots();
}

void World::NotifyPause(bool paused) {
    for (const Ref<Component>& component : Use<Scene>().AllComponents()) {
        if (component->IsRunning()) RunCallback(*component, [&] { component->OnPause(paused); });
    }
}
