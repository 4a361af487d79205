/*
 * Enciphers text with AES under the saver's key and stores it in files, or reads and deciphers it;
 * a failure at any step gives false or nothing.
 */
#include "core/xml_saver.h"

#include "core/enciphered_text.h"
#include "platform/storage/cipher.h"
#include "platform/storage/files.h"

namespace {

// Both directions build their cipher here, since text can only be read back with the settings it
// was written with.
AesCipher CipherWith(const std::string& key) {
    return {AesCipher::Chaining::ECB, AesCipher::Padding::PKCS7, key};
}

// Refuses blank names and names with a null byte.
bool IsFileName(const std::string& name) {
    return name.find_first_not_of(" \t\r\n") != name.npos && name.find('\0') == name.npos;
}

}  // namespace

std::optional<std::string> XmlSaver::Encrypt(std::string_view text) const {
    return EncipherText(CipherWith(m_Key), text);
}

std::optional<std::string> XmlSaver::Decrypt(std::string_view text) const {
    return DecipherText(CipherWith(m_Key), text);
}

bool XmlSaver::CreateXML(const std::string& fileName, std::string_view data) const {
    const std::optional<std::string> text = Encrypt(data);
    // Enciphering comes first, so its failure leaves the file untouched.
    return text && IsFileName(fileName) && ReplaceFile(fileName, *text);
}

std::optional<std::string> XmlSaver::LoadXML(const std::string& fileName) const {
    const std::optional<std::string> text = hasFile(fileName) ? ReadWholeFile(fileName) : std::nullopt;
    return text ? Decrypt(*text) : std::nullopt;
}

bool XmlSaver::hasFile(const std::string& fileName) {
    return IsFileName(fileName) && FileExists(fileName);
}
