#include "QV/Classes/Models/KeyStore.h"

#include "QV/Classes/Models/SecretServiceKeyStore.h"

namespace QV::Classes::Models {

std::optional<std::string> MemoryKeyStore::get(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryKeyStore::put(const std::string& key, const std::string& value) {
    values_[key] = value;
    return true;
}

std::unique_ptr<KeyStore> platformKeyStore() {
    if (auto secrets = openSecretServiceKeyStore()) return secrets;
    // No credential service: the secrets last for this run only, and the family area logs
    // in afresh on the next one.
    return std::make_unique<MemoryKeyStore>();
}

}  // namespace QV::Classes::Models
