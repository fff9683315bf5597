#pragma once
// The desktop's Secret Service (through libsecret, loaded when the machine has it) as the
// family area's key store.
#include "QV/Classes/Models/KeyStore.h"

#include <memory>

namespace QV::Classes::Models {

// A store on the Secret Service when a session bus is there and libsecret can be loaded;
// nothing otherwise.
std::unique_ptr<KeyStore> openSecretServiceKeyStore();

}  // namespace QV::Classes::Models
