/*
 * Wraps OpenSSL for MD5 digests, Base64 text and AES in CBC or ECB mode. Both cipher directions go
 * through `Run`, and zero padding is added before it or stripped after it, because OpenSSL itself
 * is asked only for PKCS7 or none. Decoding and cipher failures come back as an empty optional.
 */
#include "platform/storage/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>
#include <span>

namespace {

constexpr std::size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Null for a key or IV of the wrong length. OpenSSL gets bare pointers and reads as many bytes as
// the algorithm implies, so lengths must be checked here.
const EVP_CIPHER* AlgorithmOf(const AesCipher& cipher) {
    const bool chained = cipher.chaining == AesCipher::Chaining::CBC;
    if (chained && cipher.iv.size() != kBlockSize) return nullptr;
    switch (cipher.key.size()) {
        case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: return nullptr;
    }
}

std::optional<std::string> Run(const AesCipher& cipher, std::string_view in, bool encrypt) {
    const EVP_CIPHER* algorithm = AlgorithmOf(cipher);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // PKCS7 can add a whole block: 16 bytes encrypt to 32.
    std::string out(in.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        algorithm && context &&
        EVP_CipherInit_ex(context.get(), algorithm, nullptr, Bytes(cipher.key), Bytes(cipher.iv), encrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), cipher.padding == AesCipher::Padding::PKCS7) &&
        EVP_CipherUpdate(context.get(), Room(out), &body, Bytes(in), in.size()) &&
        EVP_CipherFinal_ex(context.get(), Room(out) + body, &tail);
    if (!done) return {};
    out.resize(body + tail);
    return out;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(std::span(digest, size), ""));
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte is for the terminating zero that `EVP_EncodeBlock` writes but does not count:
    // 4 bytes need 8 characters and room for 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t paddingAt = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingAt;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', paddingAt) != digits.npos) return {};

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Room(bytes), Bytes(digits), digits.size()) != std::ssize(bytes)) return {};
    // OpenSSL decodes each '=' as zero bits and counts it in the length. "QUI=" gives 3 bytes, cut
    // here to 2.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::optional<std::string> AesCipher::Encrypt(std::string bytes) const {
    // Rounds up to whole blocks: 20 bytes become 32, while 32 or 0 stay as they are.
    if (padding == Padding::Zeros) bytes.resize((bytes.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    return Run(*this, bytes, true);
}

std::optional<std::string> AesCipher::Decrypt(std::string_view bytes) const {
    std::optional<std::string> plain = Run(*this, bytes, false);
    // The padding's length is not stored, so all trailing zeros go. If nothing else is there,
    // `npos + 1` wraps to 0 and the whole text is erased.
    if (plain && padding == Padding::Zeros) plain->erase(plain->find_last_not_of('\0') + 1);
    return plain;
}
