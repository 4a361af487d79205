/// The settings cipher: values kept enciphered in the preferences, and enciphered XML saves. Whatever the disk holds
/// deciphers to text or to nothing, and whatever text the game enciphers comes back as it was.

#include "platform/storage/cipher.h"
#include "core/aes_prefs.h"
#include "core/enciphered_text.h"
#include "core/xml_saver.h"
#include "fuzz_target.h"
#include "platform/content/settings.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text_layout.h"

namespace {

/// A save of the shape that the game keeps in XML.
struct SavedGame {
    int level = 0;
    bool seen = false;
    std::string name;
    std::vector<int> found;
    RECORD(level, seen, name, found)
};

constexpr std::string_view kSaveKey = "12345678901234567890123456789012";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(TextOf(bytes, size));
    const std::string dataDir = FreshFolder("data");
    const World world(BareWorld(dataDir));
    Utils::AES& keys = Use<Utils::AES>();
    keys.sKEY = "abcdefghijklmnopqrstuvwx";
    keys.sIV = ToBase64("0123456789abcdef");

    // A value as the disk may hold it.
    Use<Prefs>().SetString(Utils::AES::GetHash("Fuzz"), input);
    Utils::AES::GetString("Fuzz", "none");
    Utils::AES::GetInt("Fuzz", 0);

    // Text that the game enciphers itself comes back. Zeros pad the last block, so a text that ends in one loses it,
    // and what is not UTF-8 is taken for a damaged value.
    const bool isText = EncodeUtf8(DecodeUtf8(input)) == input && !input.ends_with('\0');
    if (!Utils::AES::SetString("Fuzz", input)) Broken("a setting could not be enciphered");
    if (isText && Utils::AES::GetString("Fuzz", "none") != input) Broken("a setting came back changed");

    if (const std::optional<std::string> plain = FromBase64(input)) {
        if (FromBase64(ToBase64(*plain)) != plain) Broken("Base64 does not come back");
    }

    // Nothing of this is to be saved.
    Use<Prefs>().DeleteAll();

    const XmlSaver saver{std::string(kSaveKey)};
    if (const std::optional<std::string> xml = saver.Decrypt(input))
        XmlSaver::DeserializeObject<SavedGame>(*xml, "Record");
    if (const std::optional<SavedGame> record = XmlSaver::DeserializeObject<SavedGame>(input, "Record")) {
        const std::string again = XmlSaver::SerializeObject(*record, "Record");
        const std::optional<SavedGame> reread = XmlSaver::DeserializeObject<SavedGame>(again, "Record");
        if (!reread || reread->level != record->level || reread->found != record->found)
            Broken("a save does not read back as it was written");
    }
    return 0;
}
