/// Parsing YAML into `Data`.

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <bit>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

#include "platform/content/data.h"
#include "platform/storage/files.h"

namespace {

/// Origins point at their file's name for as long as the program runs. Files are also parsed ahead on other threads.
const char* KeepName(std::string_view name) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(guard);
    return names.emplace(name).first->c_str();
}

/// Whether the text is UTF-8 as a font and a lookup by name expect it: no stray bytes, no characters written long, and
/// nothing beyond the last character or among the halves of UTF-16 pairs.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        if (length == 0) continue;
        if (length < 2 || length > 4 || i + length - 1 > text.size()) return false;
        char32_t character = lead & (0x7F >> length);
        for (int read = 1; read < length; ++read) {
            if ((text[i] & 0xC0) != 0x80) return false;
            character = character << 6 | (text[i++] & 0x3F);
        }
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (character < kShortest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
            return false;
    }
    return true;
}

/// How many nodes the aliases of one file may repeat in all. Data shares what an alias repeats, but whatever walks it
/// meets each copy: ten aliases of ten aliases of ... would have a scene build objects until the end of time.
constexpr std::size_t kMostRepeatedNodes = 100'000;

/// Builds `Data` straight from the parser's events, which is several times quicker than going through its nodes.
class Builder : public YAML::EventHandler {
public:
    explicit Builder(const char* file) : m_File(file) {}
    Data Result() const { return m_Result; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(Data().MovedTo(At(mark)), anchor, 1); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        if (!IsUtf8(text)) throw ContentFault(At(mark), "this text is not valid UTF-8");
        Put(Data::MakeText(text, At(mark)), anchor, 1);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!m_Anchored.contains(anchor)) throw ContentFault(At(mark), "an alias stands inside its own anchor");
        const auto& [data, nodes] = m_Anchored[anchor];
        m_Repeated += nodes;
        if (m_Repeated > kMostRepeatedNodes)
            throw ContentFault(At(mark), fmt::format("the aliases repeat more than {} nodes", kMostRepeatedNodes));
        Put(data, YAML::NullAnchor, nodes);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_Open.push_back({At(mark), anchor});
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Put(Data::MakeList(std::move(list.items), list.origin), list.anchor, list.nodes);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_Open.push_back({At(mark), anchor});
    }

    void OnMapEnd() override {
        const Collection map = Close();
        std::vector<Data::Entry> entries;
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Data& key = map.items[i];
            if (!seen.insert(key.Text()).second) key.Fail("\"{}\" is given twice", key.Text());
            entries.push_back({key, map.items[i + 1]});
        }
        Put(Data::MakeMap(std::move(entries), map.origin), map.anchor, map.nodes);
    }

private:
    struct Collection {
        Origin origin;
        YAML::anchor_t anchor;
        std::vector<Data> items;
        /// Itself and all that it holds, with what aliases repeat counted again.
        std::size_t nodes = 1;
    };

    Origin At(const YAML::Mark& mark) const { return {m_File, mark.line + 1}; }

    Collection Close() {
        Collection last = std::move(m_Open.back());
        m_Open.pop_back();
        return last;
    }

    void Put(Data data, YAML::anchor_t anchor, std::size_t nodes) {
        if (anchor != YAML::NullAnchor) m_Anchored[anchor] = {data, nodes};
        if (!m_Open.empty()) m_Open.back().nodes += nodes;
        (m_Open.empty() ? m_Result : m_Open.back().items.emplace_back()) = std::move(data);
    }

    const char* m_File;
    std::vector<Collection> m_Open;
    /// What each anchor names, and how many nodes that is.
    std::map<YAML::anchor_t, std::pair<Data, std::size_t>> m_Anchored;
    std::size_t m_Repeated = 0;
    Data m_Result;
};

}  // namespace

Data Data::Parse(const std::string& yaml, std::string_view fileName) {
    const char* file = KeepName(fileName);
    std::istringstream stream(yaml);
    Builder builder(file);
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        if (parser.HandleNextDocument(builder)) builder.Result().Fail("there is more here after the content has ended");
    } catch (const YAML::Exception& error) {
        throw ContentFault({file, error.mark.line + 1}, error.msg);
    }
    return builder.Result();
}

Data Data::ParseFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) throw ContentFault({KeepName(path), 1}, "the file cannot be read");
    return Parse(*text, path);
}
