// The enciphered texts here were made by `openssl enc -aes-192-cbc -nopad -a` and `openssl enc -aes-256-ecb -a`.

#include "core/aes_prefs.h"
#include "core/xml_saver.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "support/test_world.h"

using Utils::AES;

namespace {

constexpr const char* kScoreHash = "ca1cd3c3055991bf20499ee86739f7e2";
// The key has 32 characters, the 256 bits that AES-256 needs.
const XmlSaver kSaver("01234567890123456789012345678901");

// The key has 24 characters, the 192 bits of AES-192, and the IV is Base64 for one block of 16
// bytes.
void SetKeys() {
    Use<AES>().sKEY = "0123456789abcdefghijklmn";
    Use<AES>().sIV = "AAECAwQFBgcICQoLDA0ODw==";
}

TEST(Ciphers, AgreeWithOpenSsl) {
    TestWorld world;
    SetKeys();
    // Sixteen bytes stay one block here, so a full block gets no padding, while the 23 bytes of
    // the last text fill two blocks.
    for (const auto& [plain, enciphered] : {std::pair{"", ""},
                                            {"sixteen letters!", "X3vfTiH/drInWlta9XblHA=="},
                                            {"Kyo und DD grüßen 你", "VdSNf9Vc77WdtWPzt/dM5vBkglb/PC6A4rvj4QOaPYI="}}) {
        EXPECT_EQ(AES::Encrypt(plain), enciphered);
        EXPECT_EQ(AES::Decrypt(enciphered), plain);
    }
    // This cipher always pads: the same sixteen bytes grow to two blocks, and eight bytes fill
    // one.
    for (const auto& [plain, enciphered] : {std::pair{"<a>1</a>", "jts+ThuH76S16j0am9YzGg=="},
                                            {"sixteen letters!", "yY37ZQ5tFDMr1zw0n5VYRWbRJlRRJd5ouCGiZ3c7nnM="}}) {
        EXPECT_EQ(kSaver.Encrypt(plain), enciphered);
        EXPECT_EQ(kSaver.Decrypt(enciphered), plain);
    }
}

TEST(Ciphers, WhatCannotBeDecipheredIsAFailure) {
    TestWorld world;
    SetKeys();
    // "YWJj" is valid Base64 but holds three bytes, less than a block. The last text is a whole
    // block, so it can only be refused for what it deciphers to.
    for (const char* text : {"not Base64!!", "====", "YWJj", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_FALSE(AES::Decrypt(text)) << text;
        EXPECT_FALSE(kSaver.Decrypt(text)) << text;
    }
}

TEST(Ciphers, PreferencesAreStoredUnderHashedNamesOnceThereAreKeys) {
    TestWorld world;
    // Without keys nothing is stored, and reading gives the caller's default.
    EXPECT_FALSE(AES::SetInt("score", 42));
    EXPECT_EQ(AES::GetInt("score", 5), 5);

    SetKeys();
    EXPECT_TRUE(AES::SetInt("score", 42));
    EXPECT_EQ(Use<Prefs>().GetString(kScoreHash), "iAH7sy+48SCa32EZQsS8zg==");
    EXPECT_EQ(AES::GetInt("score", 5), 42);
    // A stored value that cannot be deciphered also reads as the default.
    Use<Prefs>().SetString(kScoreHash, "tampered");
    EXPECT_EQ(AES::GetInt("score", 5), 5);
}

struct Item {
    std::string name;
    float weight = 0;
    RECORD(name, Within(weight, 0, 100))
    bool operator==(const Item&) const = default;
};

struct Pocket {
    int coins = 0;
    bool open = false;
    std::vector<Item> items;
    RECORD(coins, open, items)
    bool operator==(const Pocket&) const = default;
};

TEST(XmlSaver, ARecordComesBackFromItsFile) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/pocket.xml";
    // The names hold characters that XML must escape, one outside ASCII, and a lone space that a
    // trimming reader would lose. The weight 0.1 must come back exactly, since the records are
    // compared with ==.
    const Pocket pocket{3, true, {{"<key> & 鍵", 0.1f}, {" ", 2}}};
    EXPECT_FALSE(kSaver.LoadXML(path));
    ASSERT_TRUE(kSaver.CreateXML(path, XmlSaver::SerializeObject(pocket, "Pocket")));
    // This write must fail before it touches the file, because the checks below still read the
    // first one.
    EXPECT_FALSE(XmlSaver("").CreateXML(path, "a write that fails leaves the old file"));
    EXPECT_THAT(*ReadWholeFile(path), testing::Not(testing::HasSubstr("Pocket")));
    EXPECT_EQ(XmlSaver::DeserializeObject<Pocket>(kSaver.LoadXML(path).value(), "Pocket"), pocket);

    // In turn: an element that is not closed, a different root, and a word where a number belongs.
    for (const char* xml : {"<Pocket>", "<Bag/>", "<Pocket><coins>many</coins></Pocket>"}) {
        EXPECT_FALSE(XmlSaver::DeserializeObject<Pocket>(xml, "Pocket")) << xml;
    }
}

}  // namespace
