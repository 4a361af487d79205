#include "playtest/lint.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "core/game_controller.h"
#include "platform/audio/audio.h"
#include "platform/content/content.h"
#include "platform/content/expand.h"
#include "platform/content/template.h"
#include "platform/physics/layer_matrix.h"
#include "platform/render/art.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/trees/behaviour_tree.h"
#include "playtest/sight.h"

namespace {

using Faults = std::vector<std::string>;

constexpr std::string_view kKinds[] = {"templates", "trees",  "rigs",      "motions", "clips",   "sounds",
                                       "texts",     "layers", "resources", "hints",   "effects", "robots"};

/// The faults that this world has not met before.
Faults FaultsOf(Action action) {
    const Faults& all = World::Get().Faults();
    const size_t before = all.size();
    ReportingFaults(action);
    return {all.begin() + before, all.end()};
}

void LintObjects(const std::vector<Object*>& objects) {
    for (const Object* object : objects) {
        for (const Ref<Component>& component : object->GetAll<Component>()) {
            RunCallback(*component, [&] { component->Lint(); });
        }
    }
}

/// What belongs to no scene.
void LintTables() {
    for (const std::string_view kind : kKinds) Content::All(kind);
    for (const std::string& file : Content::AllFiles("art"))
        Art::Find(std::filesystem::path(file).replace_extension().string());
    for (const auto& [name, rig] : Content::All("rigs")) {
        Skeleton skeleton;
        skeleton.rig = name.Text();
        skeleton.origin = name.Where();
        RunCallback(skeleton, [&] { skeleton.Lint(); });
    }
    LayerMatrix();
    Audio::LintAll();
    GameController::Get().Lint();
}

/// A template or sub-tree that can stand without arguments. Others are checked wherever they are used.
struct Piece {
    bool isTree;
    Data name;
    /// Those it had in the scene that suited it best so far.
    std::optional<Faults> faults;
};

/// The parameters that whoever uses the entry must give: its own, and those it leaves open of the entry that it uses.
std::vector<std::string> RequiredParameters(std::string_view kind, const Data& entry, int depth = 0) {
    if (!entry.IsMap() || depth > kDeepestNesting) return {};
    std::vector<std::string> names;
    if (entry["use"].IsText()) names = RequiredParameters(kind, Content::Find(kind, entry["use"].Text()), depth + 1);
    std::erase_if(names, [&](const std::string& name) { return entry.Find(name); });
    if (!entry["params"].IsMap()) return names;
    for (const auto& [name, fallback] : entry["params"].Entries()) {
        if (fallback.IsText() && fallback.Text() == "required") names.push_back(name.Text());
    }
    return names;
}

std::vector<Piece> AllPieces() {
    std::vector<Piece> pieces;
    for (const std::string_view kind : {"templates", "trees"}) {
        for (const auto& [name, entry] : Content::All(kind)) {
            if (RequiredParameters(kind, entry).empty()) pieces.push_back({kind == "trees", name});
        }
    }
    return pieces;
}

/// Builds a copy under an inactive object, where none of its hooks run.
void TryOut(const Piece& piece) {
    Object& shelf = Object::Create("(lint)");
    shelf.SetActive(false);
    const Data use = Data::MakeMap({{Data::MakeText("use"), piece.name}}, piece.name.Where());
    ReportingFaults([&] {
        if (piece.isTree) {
            std::unique_ptr<Node> root;
            Read(use, root, &shelf);
        } else {
            LintObjects(ObjectsWithin(Template(use).Instantiate(shelf)));
        }
    });
    shelf.Destroy();
}

/// A piece may name objects of the scene that it is meant for, so it is at fault only if it fits none. This keeps
/// those that do not fit the current one either.
void KeepMisfits(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces) {
        Faults faults = FaultsOf([&] { TryOut(piece); });
        if (!piece.faults || faults.size() < piece.faults->size()) piece.faults = std::move(faults);
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.faults->empty(); });
}

}  // namespace

bool LintContent(const GameOptions& options, std::ostream& out) {
    Faults reported;
    const auto report = [&](const Faults& faults) {
        for (const std::string& fault : faults) {
            if (std::ranges::count(reported, fault)) continue;
            reported.push_back(fault);
            out << fault << std::endl;
        }
    };

    std::vector<Scenes::Entry> scenes;
    std::vector<Piece> pieces;
    {
        const Game game(options);
        scenes = Use<Scenes>().List();
        ReportingFaults([] { LintTables(); });
        pieces = AllPieces();
        report(game.Faults());
        KeepMisfits(pieces);
    }

    std::erase_if(scenes, [](const Scenes::Entry& scene) { return scene.file.empty(); });
    for (const Scenes::Entry& scene : scenes) {
        const Game game(options);
        Scenes::Load(scene.name);
        Use<Scenes>().ChangeIfRequested();
        LintObjects(AllObjects());
        report(game.Faults());
        KeepMisfits(pieces);
    }
    for (const Piece& piece : pieces) report(*piece.faults);

    out << fmt::format("{} scenes, {} faults\n", scenes.size(), reported.size());
    return reported.empty();
}
