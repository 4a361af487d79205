#pragma once
/// The content folders. `<folder>/<kind>.yaml` and `<folder>/<kind>/*.yaml` are maps of named entries, joined across
/// folders. Each file is parsed once, when first needed; a damaged one is reported and counts as empty.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/data.h"

namespace Content {

/// The entry of that kind and name, or nothing.
Data Find(std::string_view kind, std::string_view name);

/// Every entry of a kind. This parses all its files, and reports a name that is given twice.
std::vector<Data::Entry> All(std::string_view kind);

/// The path of `<folder>/<kind>/<name><extension>` in whichever folder has it, or "".
/// A name that leads outside the content folder is reported.
std::string FindFile(std::string_view kind, std::string_view name, std::initializer_list<std::string_view> extensions);

/// The names that `FindFile` knows for a kind, with their extensions.
std::vector<std::string> AllFiles(std::string_view kind);

/// A YAML file by its path from the top of the content, such as "ch00/scene.yaml". Throws if it is not there.
Data Load(std::string_view path);
/// The same for a path that content gave, so that a fault names its line.
Data Load(const Data& path);

/// A YAML file from each content directory that has it, the lowest first.
std::vector<Data> LoadFromEach(std::string_view path);

/// Starts parsing these files, and the YAML files in these folders, of every content directory on a thread of its own,
/// so that they are ready when they are first needed. Paths are from the top of the content, such as "ch00/scene.yaml"
/// or "shared/rigs"; what is not there is passed over.
void ParseAhead(std::initializer_list<std::string_view> paths);

/// Adds entries that lie over those in files: a map of names, as a file of that kind would hold.
void Define(std::string_view kind, const Data& entries);

}  // namespace Content
