#pragma once
// Not loaded by the running app; seals the passwords of the front end's text files: authenticated encryption with a key the
// key store keeps, written as one line of text. A line that does not unseal gives nothing.
#include "QV/Classes/Models/KeyStore.h"

#include <optional>
#include <string>

namespace quindarvelAssets {

class PasswordSeal {
public:
    // The store keeps the key; it is made on first use.
    explicit PasswordSeal(QV::Classes::Models::KeyStore& store) : store_(store) {}

    // One line of text, or nothing when no key could be kept.
    std::optional<std::string> seal(const std::string& password);
    std::optional<std::string> unseal(const std::string& line);

private:
    std::optional<std::string> key(bool create);
    QV::Classes::Models::KeyStore& store_;
};

}  // namespace quindarvelAssets
