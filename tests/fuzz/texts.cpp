/// The text tables: a folder's texts, robot cards and hints, read and checked as the lint does, and every line of
/// every language laid out in a narrow bubble as the interface would.

#include "core/game_controller.h"
#include "core/language_lines.h"
#include "fuzz_target.h"
#include "platform/content/content.h"
#include "platform/ui/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(TextOf(bytes, size));
    const std::string content = FreshFolder("content");
    const std::string dataDir = FreshFolder("data");
    for (const char* table : {"texts", "robots", "hints"})
        WriteFile(content, fmt::format("fuzz/{}.yaml", table), input);
    const World world(BareWorld(dataDir, {content}));

    ReportingFaults([] { GameController::Get().Lint(); });
    const TextRules bubble{.advance = [](char32_t character, char32_t) { return character < 0x1100 ? 10.f : 20.f; },
                           .lineHeight = 24,
                           .maxWidth = 200};
    ReportingFaults([&] {
        for (const Data::Entry& entry : Content::All("texts")) {
            ReportingFaults([&] {
                const LanguageLines lines(entry.value);
                for (int language = 0; language < kLanguageCount; ++language) {
                    const std::string& line = lines.In(static_cast<Language>(language));
                    TextLength(line);
                    if (LayOutText(DecodeUtf8(line), bubble).lines > std::ssize(line) + 1)
                        Broken("a line was broken more often than it has characters");
                }
            });
        }
    });
    return 0;
}
