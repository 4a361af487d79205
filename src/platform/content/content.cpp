/*
 * Finds named entries and files across layered content directories, where a later directory in the
 * options lies over an earlier one. The `Library` service keeps the folders, the parsed files and
 * the entries of each kind, and a lookup reads a kind's files one by one until the name turns up.
 * `ParseAhead` only prepares futures that `Parse` later collects, so the reader threads never
 * touch the library's maps. Loading a scene also sets which folder later lookups try first.
 */
#include "platform/content/content.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "platform/scene/world.h"

namespace fs = std::filesystem;

namespace {

// Judges the text alone: a rooted path would replace the folder it is joined to, and ".." could
// climb out of it. Links are left to `LinksOutside`.
bool LeadsOutside(const fs::path& path) {
    return path.has_root_path() || std::find(path.begin(), path.end(), "..") != path.end();
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole components, so "/data/content2" is not within "/data/content" although the
    // text begins alike.
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

/// Whether a link makes the file lie out of every content folder.
bool LinksOutside(const fs::path& path) {
    std::error_code ignored;
    const fs::path real = fs::canonical(path, ignored);
    // What cannot be resolved, such as a missing file, does not count as leading outside, so
    // `Load` can go on to the next directory.
    if (real.empty()) return false;
    return std::ranges::none_of(World::Get().Options().contentDirs, [&](const std::string& directory) {
        const fs::path folder = fs::canonical(directory, ignored);
        return !folder.empty() && IsWithin(real, folder);
    });
}

/// A file of the content. A link that leads out of every content folder is refused, as a path with ".." is.
bool IsFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return false;
    if (!LinksOutside(path)) return true;
    ReportFault("\"{}\" leads outside the content folder", path.string());
    return false;
}

/// What a directory holds, in an order that is the same on every machine. Nothing if it is not there.
template <class Iterator = fs::directory_iterator>
std::vector<fs::path> Listing(const fs::path& directory) {
    std::error_code ignored;
    std::vector<fs::path> paths(Iterator(directory, ignored), Iterator{});
    std::ranges::sort(paths);
    return paths;
}

/// How many threads parse ahead at once.
constexpr std::size_t kAheadReaders = 4;

class Library : public Service {
public:
    struct Folder {
        fs::path path;
        /// Which content directory it is in: 0 is the topmost.
        int level;
    };

    Library() {
        const std::vector<std::string>& directories = World::Get().Options().contentDirs;
        for (int level = 0; level < std::ssize(directories); ++level) {
            // Counts from the back: of the directories {base, extra}, "extra" gets level 0 and
            // "base" level 1.
            const fs::path directory = directories.rbegin()[level];
            folders.push_back({directory, level});
            for (const fs::path& path : Listing(directory)) {
                // Goes one step down only: each subfolder is searched like a content folder of its
                // own, at the level of its directory.
                if (!IsFile(path)) folders.push_back({path, level});
            }
        }
    }

    Data Parse(const fs::path& path) {
        const auto known = m_Parsed.find(path);
        if (known != m_Parsed.end()) return known->second;
        // A future can be read only once, so it leaves the map here. `get` waits for a reader that
        // is not done, and throws what its parsing threw.
        if (auto ahead = m_Ahead.extract(path)) return m_Parsed[path] = ahead.mapped().get();
        // The right side is evaluated first, so a file that fails to parse leaves no empty entry
        // that would later pass for a parsed one.
        return m_Parsed[path] = Data::ParseFile(path);
    }

    /// Parses the files on threads of their own, until the library ends.
    void ParseAhead(const std::vector<fs::path>& paths) {
        // The parser is slow enough for a few threads to be worth their start, each given the largest file that is
        // left to the one with least to read, so that they end at about the same time.
        using Work = std::vector<std::pair<fs::path, std::promise<Data>>>;
        std::vector<std::pair<fs::path, std::uintmax_t>> files;
        for (const fs::path& path : paths) {
            std::error_code error;
            if (!m_Parsed.contains(path) && !m_Ahead.contains(path))
                files.emplace_back(path, fs::file_size(path, error));
        }
        std::ranges::sort(files, std::greater(), &std::pair<fs::path, std::uintmax_t>::second);
        // With four readers, sizes 9, 7, 6, 5 and 2 give one file to each, and the 2 then joins
        // the 5. Without files there are no readers, and the loop below never asks for the least
        // of none.
        std::vector<std::pair<Work, std::uintmax_t>> readers(std::min<std::size_t>(kAheadReaders, files.size()));
        for (const auto& [path, size] : files) {
            auto& [work, load] = *std::ranges::min_element(readers, {}, &std::pair<Work, std::uintmax_t>::second);
            // The future is stored before the promise moves to its thread, so `Parse` finds the
            // file from the start.
            m_Ahead[path] = work.emplace_back(path, std::promise<Data>()).second.get_future();
            load += size;
        }
        for (auto& [work, load] : readers) {
            m_Readers.emplace_back([work = std::move(work)](const std::stop_token& stop) mutable {
                for (auto& [path, parsed] : work) {
                    // A reader that is asked to stop finishes the file it is on and leaves the
                    // rest.
                    if (stop.stop_requested()) return;
                    try {
                        parsed.set_value(Data::ParseFile(path));
                    } catch (...) {
                        // An exception leaving the thread would end the program; the future
                        // carries it to whoever asks for the file.
                        parsed.set_exception(std::current_exception());
                    }
                }
            });
        }
    }

    Data Find(std::string_view kindName, std::string_view name) {
        Kind& kind = KindNamed(kindName);
        for (;;) {
            const auto found = kind.byName.find(name);
            // Files are read from the topmost level down, so the first entry found is the one that
            // lies over the others. Files still unread are not checked for the same name.
            if (found != kind.byName.end()) return found->second.entry.value;
            if (kind.unread.empty()) return {};
            // Takes a file off the list even if it is damaged, so the loop ends.
            ReadNextFile(kind);
        }
    }

    std::vector<Data::Entry> All(std::string_view kindName) {
        Kind& kind = KindNamed(kindName);
        while (!kind.unread.empty()) ReadNextFile(kind);
        std::vector<Data::Entry> all;
        // Comes out in the order of the names, not of the files.
        for (const auto& [name, known] : kind.byName) all.push_back(known.entry);
        return all;
    }

    void Define(std::string_view kindName, const Data& entries) {
        // Level −1 is above every folder. It replaces an entry already read, and files read later
        // neither replace it nor clash with it.
        for (const Data::Entry& entry : entries.Entries()) KindNamed(kindName).byName[entry.key.Text()] = {entry, -1};
    }

    // Filled in the constructor only. Each `File` points into it, so growing it later would leave
    // those pointers dangling.
    std::vector<Folder> folders;
    /// The folder that a scene was last loaded from.
    fs::path sceneFolder;

private:
    struct File {
        fs::path path;
        const Folder* folder;
    };
    struct Known {
        Data::Entry entry;
        int level;
    };
    struct Kind {
        std::vector<File> unread;
        std::map<std::string, Known, std::less<>> byName;
    };

    Kind& KindNamed(std::string_view name) {
        const auto known = m_Kinds.find(name);
        if (known != m_Kinds.end()) return known->second;

        Kind& kind = m_Kinds[std::string(name)];
        for (const Folder& folder : folders) {
            std::vector<fs::path> paths = Listing(folder.path / name);
            // For the kind "sounds" in "ch00" this is "ch00/sounds.yaml", beside the files listed
            // from "ch00/sounds". The list is made once, so files that appear later are not seen.
            paths.push_back(folder.path / name += ".yaml");
            for (const fs::path& path : paths) {
                if (path.extension() == ".yaml" && IsFile(path)) kind.unread.push_back({path, &folder});
            }
        }
        return kind;
    }

    /// Looks in the likeliest places first, so that a scene does not pay for parsing the other chapters.
    void ReadNextFile(Kind& kind) {
        const auto next = std::ranges::min_element(kind.unread, {}, [&](const File& file) {
            const fs::path& folder = file.folder->path;
            // The level counts first, or an entry from below could hide one that lies over it.
            // Within a level false sorts before true, which puts the scene's folder and "shared"
            // ahead.
            return std::pair(file.folder->level, folder != sceneFolder && folder.filename() != "shared");
        });
        // A copy, because erasing makes `next` invalid. Erasing before parsing keeps a damaged
        // file from being tried again.
        const File file = *next;
        kind.unread.erase(next);

        ReportingFaults([&] {
            const Data entries = Parse(file.path);
            for (const Data::Entry& entry : entries.Entries()) {
                const auto [known, isNew] = kind.byName.try_emplace(entry.key.Text(), entry, file.folder->level);
                // A name known from another level properly lies over this one. Two at the same
                // level are a fault, and the one read first stays.
                if (isNew || known->second.level != file.folder->level) continue;
                const Origin other = known->second.entry.key.Where();
                ReportFault(ContentFault(entry.key.Where(), fmt::format("\"{}\" is also given at {}:{}", known->first,
                                                                        other.file, other.line)));
            }
        });
    }

    std::map<fs::path, Data> m_Parsed;
    /// Files that are being parsed ahead, until they are first needed.
    std::map<fs::path, std::future<Data>> m_Ahead;
    std::map<std::string, Kind, std::less<>> m_Kinds;
    /// Last, so that they stop before what they fill is gone.
    std::vector<std::jthread> m_Readers;
};

}  // namespace

Data Content::Find(std::string_view kind, std::string_view name) {
    return Use<Library>().Find(kind, name);
}

std::vector<Data::Entry> Content::All(std::string_view kind) {
    return Use<Library>().All(kind);
}

void Content::Define(std::string_view kind, const Data& entries) {
    Use<Library>().Define(kind, entries);
}

std::string Content::FindFile(std::string_view kind, std::string_view name,
                              std::initializer_list<std::string_view> extensions) {
    if (LeadsOutside(name)) {
        ReportFault("\"{}\" leads outside the content folder", name);
        return "";
    }
    // The folders begin with the topmost, so the first hit wins; within a folder the earlier
    // extension does.
    for (const Library::Folder& folder : Use<Library>().folders) {
        for (std::string_view extension : extensions) {
            // Appends rather than replaces, so "door.open" with ".wav" is "door.open.wav".
            const fs::path path = folder.path / kind / name += extension;
            if (IsFile(path)) return path;
        }
    }
    return "";
}

std::vector<std::string> Content::AllFiles(std::string_view kind) {
    std::vector<std::string> names;
    for (const Library::Folder& folder : Use<Library>().folders) {
        for (const fs::path& path : Listing<fs::recursive_directory_iterator>(folder.path / kind)) {
            // A name appears once for each folder that has it.
            if (IsFile(path)) names.push_back(path.lexically_relative(folder.path / kind));
        }
    }
    return names;
}

Data Content::Load(std::string_view path) {
    return Load(Data::MakeText(std::string(path)));
}

Data Content::Load(const Data& path) {
    const fs::path relative = path.Text();
    if (LeadsOutside(relative)) path.Fail("\"{}\" leads outside the content folder", path.Text());

    const std::vector<std::string>& directories = World::Get().Options().contentDirs;
    for (auto directory = directories.rbegin(); directory != directories.rend(); ++directory) {
        // Comes before `IsFile`, which would merely report the link and let a lower directory
        // answer.
        if (LinksOutside(*directory / relative)) path.Fail("\"{}\" leads outside the content folder", path.Text());
        if (!IsFile(*directory / relative)) continue;
        // For "ch00/scene.yaml" this is the directory's "ch00", which `ReadNextFile` prefers from
        // now on.
        Use<Library>().sceneFolder = *directory / *relative.begin();
        return Use<Library>().Parse(*directory / relative);
    }
    path.Fail("there is no file \"{}\"", path.Text());
}

void Content::ParseAhead(std::initializer_list<std::string_view> paths) {
    std::vector<fs::path> files;
    const std::vector<std::string>& directories = World::Get().Options().contentDirs;
    for (std::string_view path : paths) {
        if (LeadsOutside(path)) continue;
        for (auto directory = directories.rbegin(); directory != directories.rend(); ++directory) {
            const fs::path whole = fs::path(*directory) / path;
            // A path may be a file or a folder: a folder fails this test, and listing a file gives
            // nothing.
            if (whole.extension() == ".yaml" && IsFile(whole)) files.push_back(whole);
            for (const fs::path& file : Listing(whole)) {
                if (file.extension() == ".yaml" && IsFile(file)) files.push_back(file);
            }
        }
    }
    Use<Library>().ParseAhead(files);
}

std::vector<Data> Content::LoadFromEach(std::string_view path) {
    std::vector<Data> files;
    for (const fs::path directory : World::Get().Options().contentDirs) {
        // Each file has its own guard, so a damaged one is left out and the others still load.
        if (IsFile(directory / path)) ReportingFaults([&] { files.push_back(Use<Library>().Parse(directory / path)); });
    }
    return files;
}
