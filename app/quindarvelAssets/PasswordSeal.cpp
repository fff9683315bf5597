/*
 * Seals a password into one line of text and opens it again with libsodium's secretbox. A line is
 * the prefix followed by the base64 of nonce, authentication tag and ciphertext, in that order.
 * Both directions take the key from key(), but only seal lets it make a new one.
 */
#include "quindarvelAssets/PasswordSeal.h"

#include <sodium.h>

#include <vector>

namespace quindarvelAssets {

namespace {
constexpr const char* kKeyName = "quindarvel.passwordKey";
constexpr const char* kPrefix = "s1:";  // format mark, so a later scheme can tell lines apart
constexpr int kB64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

std::string toBase64(const unsigned char* data, size_t n) {
    std::string out(sodium_base64_encoded_len(n, kB64), '\0');
    sodium_bin2base64(out.data(), out.size(), data, n, kB64);
    // The encoded length counts a closing zero byte, which is cut off here.
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

std::optional<std::vector<unsigned char>> fromBase64(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Decoded bytes are fewer than their base64 characters, so the text's length is room enough.
    std::vector<unsigned char> out(text.size());
    size_t len = 0;
    // With no end pointer given, the decoder fails unless it has used the whole text, so trailing
    // characters are refused.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, nullptr, kB64) != 0)
        return std::nullopt;
    out.resize(len);
    return out;
}
}  // namespace

std::optional<std::string> PasswordSeal::key(bool create) {
    if (sodium_init() < 0) return std::nullopt;
    if (auto stored = store_.get(kKeyName)) {
        auto bytes = fromBase64(*stored);
        if (bytes && bytes->size() == crypto_secretbox_KEYBYTES) return std::string(bytes->begin(), bytes->end());
        // Unsealing stops here: a new key could not open a line sealed with an earlier one.
        if (!create) return std::nullopt;
    }
    if (!create) return std::nullopt;
    unsigned char k[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(k);
    std::string encoded = toBase64(k, sizeof k);
    std::string raw(reinterpret_cast<char*>(k), sizeof k);
    sodium_memzero(k, sizeof k);
    // The key is handed out only once it is stored; otherwise a line could be sealed that nothing
    // can open later.
    if (!store_.put(kKeyName, encoded)) return std::nullopt;
    return raw;
}

std::optional<std::string> PasswordSeal::seal(const std::string& password) {
    auto k = key(true);
    if (!k) return std::nullopt;
    // An 8-byte password gives 24 + 16 + 8 = 48 bytes, thus 64 base64 characters and a line of 67
    // with the prefix.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
    unsigned char* nonce = box.data();
    // A fresh nonce for each call makes the same password seal to a different line every time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(), nonce,
                          reinterpret_cast<const unsigned char*>(k->data()));
    sodium_memzero(k->data(), k->size());
    return kPrefix + toBase64(box.data(), box.size());
}

std::optional<std::string> PasswordSeal::unseal(const std::string& line) {
    if (line.rfind(kPrefix, 0) != 0) return std::nullopt;
    // The 3 is the length of kPrefix; change both together.
    auto box = fromBase64(line.substr(3));
    // Keeps the unsigned subtraction below from wrapping. Exactly 40 bytes is valid and stands for
    // an empty password.
    if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    auto k = key(false);
    if (!k) return std::nullopt;
    std::string plain(box->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                        box->data() + crypto_secretbox_NONCEBYTES,
                                        box->size() - crypto_secretbox_NONCEBYTES, box->data(),
                                        reinterpret_cast<const unsigned char*>(k->data()));
    sodium_memzero(k->data(), k->size());
    // The tag did not match: the line was altered or sealed with another key.
    if (rc != 0) return std::nullopt;
    return plain;
}

}  // namespace quindarvelAssets
